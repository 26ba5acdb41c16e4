#pragma once

#include "async/serial_queue.h"
#include "account/session.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class DataProtection;
class PreferenceStore;
class SecureStore;
class SessionFileStore;

// The waits of the second read and of the rewrites of SessionCopies; tests
// pass shorter ones.
struct SessionCopiesTiming
{
    std::chrono::milliseconds rereadPause{1000};
    std::chrono::milliseconds rewriteInterval{30000};
};

// The three stored copies of the session, so that a sign-in survives a
// restart even when one store fails: the preferences (tokens protected), the
// keychain, and the session file. Reads prefer the preferences, then the
// keychain, then the file; writes go to all three in that order; only a
// failing preference write is an error for the caller.
//
// Every operation waits for the ones started before it, so a deletion is
// never overtaken by an earlier write that finishes late.
//
// A keychain that fails once (a dismissed unlock prompt, a time-out) must
// not cost the session: the preference copy and the file need the keychain
// too (for the data protection key). A read that met a failing store and
// found nothing is tried once more; a session whose preference copy could
// not be written is kept here and written again until it is stored, unless
// a later write or a deletion took its place.
//
// The stores must outlive this object.
class SessionCopies
{
public:
    static constexpr const char *kAccessKey = "korvex.account.access_token";
    static constexpr const char *kRefreshKey = "korvex.account.refresh_token";
    static constexpr const char *kExpiresKey = "korvex.account.access_expires_at";
    static constexpr qint64 kUnknownExpirySeconds = 900;

    // Asked just before a write starts; false drops the write.
    using StillWanted = std::function<bool()>;

    using Timing = SessionCopiesTiming;

    SessionCopies(PreferenceStore &preferences, SecureStore &secure, DataProtection &protection,
                  SessionFileStore &file, Timing timing = {});

    // A session whose preference copy still waits to be written.
    bool hasUnsaved() const { return _unsaved.has_value(); }

    // The stored session, or nothing when no copy holds both tokens.
    QCoro::Task<std::optional<Session>> read();
    // Throws when the preference copy cannot be written.
    QCoro::Task<> store(Session session, StillWanted stillWanted = {});
    // As store, but any failure is logged and gives false.
    QCoro::Task<bool> tryStore(Session session, StillWanted stillWanted = {});
    // Deletes every copy, then removes `laterKeys` from the preferences, in
    // order. Failures are silent.
    QCoro::Task<> clear(QStringList laterKeys);

private:
    struct Values
    {
        std::optional<QString> access;
        std::optional<QString> refresh;
        std::optional<QString> expires;

        bool hasTokens() const { return access && refresh; }
    };

    struct Unsaved
    {
        Session session;
        StillWanted stillWanted;
    };

    QCoro::Task<std::optional<Session>> _read();
    QCoro::Task<std::optional<Session>> _readOnce(bool &storeFailed);
    QCoro::Task<Values> _readPreferences(bool &storeFailed);
    QCoro::Task<> _readSecure(Values &values, bool &storeFailed);
    QCoro::Task<bool> _readFile(Values &values);
    QCoro::Task<> _restorePreferences(Values values);
    QCoro::Task<> _store(Session session, StillWanted stillWanted);
    QCoro::Task<> _writePreferences(const Session &session);
    QCoro::Task<> _writeSecure(const Session &session);
    QCoro::Task<> _clear(QStringList laterKeys);
    QCoro::Task<> _clearSecure();
    void _keepUnsaved(Unsaved unsaved);
    QCoro::Task<> _rewriteUnsaved();

    PreferenceStore &_preferences;
    SecureStore &_secure;
    DataProtection &_protection;
    SessionFileStore &_file;
    Timing _timing;
    SerialQueue _queue;
    std::optional<Unsaved> _unsaved;
    QTimer _rewrite;
};
