/*
 * Runs store calls inside a catch, so a std::exception from the store ends as a log line instead
 * of reaching the account code. A failed read gives nullopt, the same answer callers handle for a
 * missing value. Failed writes and removals return normally, so a caller cannot tell them from
 * success.
 */
#include "account/account_preferences.h"

#include "platform/preference_store.h"
#include "util/log.h"

namespace {

// Names the action and the key but leaves out the value being written.
void logFailure(const char *action, const char *key, const std::exception &error)
{
    Log::line(QStringLiteral("AccountProvider: %1 %2 failed: %3")
                  .arg(QString::fromLatin1(action), QString::fromLatin1(key),
                       QString::fromUtf8(error.what())));
}

} // namespace

AccountPreferences::AccountPreferences(PreferenceStore &store)
    : _store(store)
{
}

std::optional<QString> AccountPreferences::text(const char *key) const
{
    try {
        return _store.text(QString::fromLatin1(key));
    } catch (const std::exception &error) {
        logFailure("reading", key, error);
        return std::nullopt;
    }
}

void AccountPreferences::setText(const char *key, const QString &value)
{
    try {
        _store.setText(QString::fromLatin1(key), value);
    } catch (const std::exception &error) {
        logFailure("writing", key, error);
    }
}

void AccountPreferences::remove(const char *key)
{
    try {
        _store.remove(QString::fromLatin1(key));
    } catch (const std::exception &error) {
        logFailure("removing", key, error);
    }
}
