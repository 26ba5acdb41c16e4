/*
 * Holds the profile in memory and mirrors it to the preferences as JSON. load() fills it from that
 * cache, and pull() replaces both copies with the server's answer, fetched through the session's
 * access token. A pull that outlives its session changes nothing, because the session's generation
 * is compared after the wait.
 */
#include "account/account_profile.h"

#include "account/account_preferences.h"
#include "account/account_service.h"
#include "account/account_session.h"
#include "account/auth_exception.h"
#include "util/json_reader.h"

#include <QPointer>

AccountProfile::AccountProfile(AccountPreferences &preferences, AccountSession &session,
                               QObject *parent)
    : QObject(parent)
    , _preferences(preferences)
    , _session(session)
{
}

// Emits nothing, so the caller announces the profile. A parse failure throws before the assignment
// and leaves _me as it was.
void AccountProfile::load()
{
    const std::optional<QString> cached = _preferences.text(kCacheKey);
    if (!cached)
        return;
    try {
        _me = MeResponse::fromJson(JsonReader::parseObject(*cached));
    } catch (const std::exception &) {
        // The next pull writes a good one.
    }
}

QCoro::Task<bool> AccountProfile::pull()
{
    const std::shared_ptr<AccountService> service = _session.service();
    if (!service || !_session.current())
        co_return false;
    // Started without waiting: the account may be gone when the answer comes.
    const QPointer<AccountProfile> self(this);
    // Taken before the request: if the session is replaced while it runs, the numbers differ and
    // the late answer is dropped rather than shown under another account.
    const quint64 generation = _session.generation();
    bool rejected = false;
    try {
        // Holds the service by shared pointer, so it outlives the request even if the session
        // switches to another one.
        AccountSession::Operation<MeResponse> getMe = [service](QString token) {
            return service->getMe(token);
        };
        QCoro::Task<MeResponse> pulling = _session.withAccess<MeResponse>(std::move(getMe));
        const MeResponse me = co_await std::move(pulling);
        if (!self || _session.generation() != generation)
            co_return false;
        // Memory and cache are updated before the signal, so a slot that reads me() gets the new
        // profile.
        _me = me;
        _preferences.setText(kCacheKey, QString::fromStdString(me.toCacheJson().dump()));
        emit changed();
    } catch (const AuthException &) {
        rejected = true;
    } catch (const std::exception &) {
        // The cached profile stays.
    }
    // Only the session this pull began with may be ended by its rejection.
    co_return rejected && self && _session.generation() == generation;
}

QVariantMap AccountProfile::toVariantMap() const
{
    if (!_me)
        return {};
    return {
        {QStringLiteral("accountId"), _me->accountId},
        {QStringLiteral("accountNumber"), _me->accountNumber},
        {QStringLiteral("hasPassphrase"), _me->hasPassphrase},
        {QStringLiteral("hasPassword"), _me->hasPassword},
        {QStringLiteral("oauthProvider"), _me->oauthProvider},
        {QStringLiteral("email"), _me->email},
        {QStringLiteral("plan"), _me->plan},
        {QStringLiteral("emailVerified"), _me->emailVerified},
        {QStringLiteral("deviceCount"), _me->deviceCount},
    };
}
