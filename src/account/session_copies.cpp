/*
 * Keeps one session in three stores and reads it back from the first that completes both tokens.
 * The public read, store and clear put _read, _store and _clear into one serial queue, so those
 * three must not await the public methods, or they would wait behind themselves. Reading passes
 * one Values through the stores until it has its tokens. Writing treats the preference copy as the
 * one that counts: if it fails, the session stays in _unsaved and a timer sends it through store
 * again.
 */
#include "account/session_copies.h"

#include "account/expiry_text.h"
#include "account/session_file_store.h"
#include "platform/data_protection.h"
#include "platform/preference_store.h"
#include "platform/secure_store.h"
#include "platform/store_error.h"
#include "util/log.h"

#include <QCoroTimer>

#include <array>

namespace {

const QString accessKey = QString::fromLatin1(SessionCopies::kAccessKey);
const QString refreshKey = QString::fromLatin1(SessionCopies::kRefreshKey);
const QString expiresKey = QString::fromLatin1(SessionCopies::kExpiresKey);

QString describe(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

// A preference read that fails is taken as an absent value: the keychain and
// the file are still there to fall back on.
std::optional<QString> preferenceText(const PreferenceStore &preferences, const QString &key)
{
    try {
        return preferences.text(key);
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("AccountProvider: preference read failed: %1").arg(describe(error)));
        return std::nullopt;
    }
}

} // namespace

SessionCopies::SessionCopies(PreferenceStore &preferences, SecureStore &secure,
                             DataProtection &protection, SessionFileStore &file, Timing timing)
    : _preferences(preferences)
    , _secure(secure)
    , _protection(protection)
    , _file(file)
    , _timing(timing)
{
    // One shot per failure: _keepUnsaved starts the timer again after a failed try, so with the
    // default interval the next attempt comes 30 seconds after the last one ended.
    _rewrite.setSingleShot(true);
    _rewrite.setInterval(_timing.rewriteInterval);
    QObject::connect(&_rewrite, &QTimer::timeout, &_rewrite, [this] { _rewriteUnsaved(); });
}

QCoro::Task<std::optional<Session>> SessionCopies::read()
{
    SerialQueue::Work<std::optional<Session>> work = [this] { return _read(); };
    co_return co_await _queue.run(std::move(work));
}

QCoro::Task<> SessionCopies::store(Session session, StillWanted stillWanted)
{
    // The work holds its own copies and _store takes them by value, so nothing refers to the
    // caller's session while the write waits its turn.
    SerialQueue::Work<void> work = [this, session, stillWanted] {
        return _store(session, stillWanted);
    };
    co_await _queue.run(std::move(work));
}

QCoro::Task<bool> SessionCopies::tryStore(Session session, StillWanted stillWanted)
{
    // A write that stillWanted turned down also gives true, since _store then returns without
    // throwing.
    try {
        co_await store(std::move(session), std::move(stillWanted));
        co_return true;
    } catch (const StoreError &error) {
        Log::line(QStringLiteral("[account] secure storage write failed: %1 %2")
                      .arg(error.codeText(), error.message()));
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[account] secure storage write failed (unexpected): %1")
                      .arg(describe(error)));
    }
    co_return false;
}

QCoro::Task<> SessionCopies::clear(QStringList laterKeys)
{
    SerialQueue::Work<void> work = [this, laterKeys] { return _clear(laterKeys); };
    co_await _queue.run(std::move(work));
}

QCoro::Task<std::optional<Session>> SessionCopies::_read()
{
    bool storeFailed = false;
    std::optional<Session> session = co_await _readOnce(storeFailed);
    // A session found in a later store is good even if an earlier one failed; only an empty result
    // together with a failure earns the second read.
    if (session || !storeFailed)
        co_return session;
    // Nothing found because a store did not answer is not "no session".
    Log::line(QStringLiteral("AccountProvider: a store did not answer; reading the session once more"));
    auto pausing = QCoro::sleepFor(_timing.rereadPause);
    co_await std::move(pausing);
    storeFailed = false;
    QCoro::Task<std::optional<Session>> again = _readOnce(storeFailed);
    co_return co_await std::move(again);
}

QCoro::Task<std::optional<Session>> SessionCopies::_readOnce(bool &storeFailed)
{
    // The next store is asked only while a token is missing. Say the preferences hold just one
    // token and the keychain throws: the flag is set, the file is read, and if it supplies both
    // tokens the session is returned without a second read.
    Values values = co_await _readPreferences(storeFailed);
    if (!values.hasTokens())
        co_await _readSecure(values, storeFailed);
    // Only a session from the file is copied back to the preferences; one from the keychain is
    // returned as it is.
    if (!values.hasTokens() && co_await _readFile(values))
        co_await _restorePreferences(values);
    if (!values.hasTokens())
        co_return std::nullopt;
    // A missing or unparsable expiry does not cost the tokens: the session then counts as valid
    // for 900 seconds from now, so one read at 12:00 expires at 12:15.
    const std::optional<QDateTime> expires =
        values.expires ? ExpiryText::parse(*values.expires) : std::nullopt;
    co_return Session{*values.access, *values.refresh,
                      expires.value_or(QDateTime::currentDateTime().addSecs(kUnknownExpirySeconds))};
}

QCoro::Task<SessionCopies::Values> SessionCopies::_readPreferences(bool &storeFailed)
{
    Values values;
    values.expires = preferenceText(_preferences, expiresKey);
    for (auto [key, slot] : {std::pair{accessKey, &values.access},
                             std::pair{refreshKey, &values.refresh}}) {
        const std::optional<QString> stored = preferenceText(_preferences, key);
        if (!stored)
            continue;
        try {
            *slot = co_await _protection.unprotect(*stored);
        } catch (const std::exception &error) {
            // A token that is there but cannot be unprotected counts as a failing store, while an
            // absent one does not: a first start with empty stores needs no second read.
            storeFailed = true;
            Log::line(QStringLiteral("AccountProvider: stored token unreadable: %1")
                          .arg(describe(error)));
        }
    }
    co_return values;
}

QCoro::Task<> SessionCopies::_readSecure(Values &values, bool &storeFailed)
{
    for (auto [key, slot] : {std::pair{accessKey, &values.access},
                             std::pair{refreshKey, &values.refresh},
                             std::pair{expiresKey, &values.expires}}) {
        try {
            *slot = co_await _secure.read(key);
        } catch (const std::exception &error) {
            storeFailed = true;
            Log::line(QStringLiteral("AccountProvider: secure_storage read failed: %1")
                          .arg(describe(error)));
            // The remaining keys are not asked for, so a keychain that does not answer costs one
            // wait rather than three.
            co_return;
        }
    }
}

QCoro::Task<bool> SessionCopies::_readFile(Values &values)
{
    const std::optional<SessionFileStore::Contents> contents = co_await _file.read();
    if (!contents)
        co_return false;
    values.access = contents->access;
    values.refresh = contents->refresh;
    values.expires = contents->expires ? std::optional(ExpiryText::format(*contents->expires))
                                       : std::nullopt;
    co_return true;
}

QCoro::Task<> SessionCopies::_restorePreferences(Values values)
{
    // The keychain is not written back: it failed or was empty a moment ago.
    try {
        // Only called after _readFile has filled both tokens, which makes these dereferences
        // valid.
        const QString access = co_await _protection.protect(*values.access);
        const QString refresh = co_await _protection.protect(*values.refresh);
        _preferences.setText(accessKey, access);
        _preferences.setText(refreshKey, refresh);
        if (values.expires)
            _preferences.setText(expiresKey, *values.expires);
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("AccountProvider: restoring the preference copy failed: %1")
                      .arg(describe(error)));
    }
}

QCoro::Task<> SessionCopies::_store(Session session, StillWanted stillWanted)
{
    // Asked when the write's turn comes, not when it was queued, since a sign-out may have come in
    // between. An empty function means the write is wanted.
    if (stillWanted && !stillWanted())
        co_return;
    // This write takes the place of any that waits to be done again.
    _unsaved.reset();
    _rewrite.stop();
    // The failure is held instead of thrown at once: co_await is not allowed inside a handler, and
    // the other copies are still to be written before the caller hears of it.
    std::exception_ptr preferencesFailure;
    bool storesHang = false;
    try {
        co_await _writePreferences(session);
    } catch (const StoreError &error) {
        preferencesFailure = std::current_exception();
        storesHang = error.code() == StoreError::Code::Timeout;
    } catch (...) {
        preferencesFailure = std::current_exception();
    }
    // The other copies are worth more than ever when the first one failed:
    // a keychain that refused once may well answer the next call. One that
    // did not answer at all would only make the user wait out its time
    // limit twice more.
    if (!storesHang) {
        // Neither of these reports back: _writeSecure logs its failures and the file's result is
        // dropped, so only the preference copy decides whether the session is kept for a rewrite.
        co_await _writeSecure(session);
        co_await _file.write(session.accessToken, session.expiresAt, session.refreshToken);
    }
    if (preferencesFailure) {
        _keepUnsaved({session, stillWanted});
        std::rethrow_exception(preferencesFailure);
    }
}

void SessionCopies::_keepUnsaved(Unsaved unsaved)
{
    // Only in memory: a token never goes to a plain file unprotected.
    _unsaved = std::move(unsaved);
    _rewrite.start();
}

QCoro::Task<> SessionCopies::_rewriteUnsaved()
{
    if (!_unsaved)
        co_return;
    // A copy, because _store empties _unsaved before it writes.
    const Unsaved unsaved = *_unsaved;
    try {
        // Goes through the queue like any other write. The check travels along and is asked again
        // at its turn, so a session replaced in the meantime can still be dropped.
        QCoro::Task<> storing = store(unsaved.session, unsaved.stillWanted);
        co_await std::move(storing);
        Log::line(QStringLiteral("[account] the session's stored copies are complete again"));
    } catch (const std::exception &error) {
        // _store has kept it for the next try.
        Log::line(QStringLiteral("[account] storing the session failed again: %1").arg(describe(error)));
    }
}

QCoro::Task<> SessionCopies::_writePreferences(const Session &session)
{
    // Both tokens are protected before the first setText, so that a failing protection leaves the
    // old preference copy whole.
    const QString access = co_await _protection.protect(session.accessToken);
    const QString refresh = co_await _protection.protect(session.refreshToken);
    _preferences.setText(accessKey, access);
    _preferences.setText(refreshKey, refresh);
    _preferences.setText(expiresKey, ExpiryText::format(session.expiresAt));
}

QCoro::Task<> SessionCopies::_writeSecure(const Session &session)
{
    const std::array<std::pair<QString, QString>, 3> entries{{
        {accessKey, session.accessToken},
        {refreshKey, session.refreshToken},
        {expiresKey, ExpiryText::format(session.expiresAt)},
    }};
    for (const auto &[key, value] : entries) {
        try {
            co_await _secure.write(key, value);
        } catch (const std::exception &error) {
            Log::line(QStringLiteral("[account] Keychain write failed (prefs copy intact): %1")
                          .arg(describe(error)));
            co_return;
        }
    }
}

QCoro::Task<> SessionCopies::_clear(QStringList laterKeys)
{
    // Dropped before the stores are cleared, or the timer could write the deleted session back.
    _unsaved.reset();
    _rewrite.stop();
    // _clearSecure swallows a failing keychain, so the file and the preferences are cleared all
    // the same.
    co_await _clearSecure();
    _file.deleteFile();
    for (const QString &key : QStringList{accessKey, refreshKey, expiresKey} + laterKeys) {
        try {
            _preferences.remove(key);
        } catch (const std::exception &) {
            // Each key is tried: one that sticks must not keep the others.
        }
    }
}

QCoro::Task<> SessionCopies::_clearSecure()
{
    for (const QString &key : {accessKey, refreshKey, expiresKey}) {
        try {
            co_await _secure.remove(key);
        } catch (const std::exception &) {
            co_return;
        }
    }
}
