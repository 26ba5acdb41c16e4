#pragma once

#include "account/me_response.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantMap>

#include <optional>

class AccountPreferences;
class AccountSession;

// Who is signed in, as the server last said: kept in the preferences so the
// account page has something to show before the server answers.
class AccountProfile : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kCacheKey = "korvex.account.me_cache";

    // `preferences` and `session` must outlive this object.
    AccountProfile(AccountPreferences &preferences, AccountSession &session,
                   QObject *parent = nullptr);

    const std::optional<MeResponse> &me() const { return _me; }
    // The profile in camel-case keys; empty while there is none.
    QVariantMap toVariantMap() const;

    // The cached profile; a damaged cache is no profile.
    void load();
    // Drops the profile in memory without notice (the caller deletes the
    // cache with the session's copies and announces the end).
    void forget() { _me.reset(); }
    // Asks the server again; a failure keeps the cached profile. Gives true
    // when the server turned the current session's credentials down (the
    // caller decides whether that ends the session).
    QCoro::Task<bool> pull();

signals:
    void changed();

private:
    AccountPreferences &_preferences;
    AccountSession &_session;
    std::optional<MeResponse> _me;
};
