#pragma once

#include "account/account_session.h"
#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "account/sign_out_flow.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class DataProtection;
class KorvexBridge;
class PreferenceStore;
class SecureStore;

// The session's life: restored from its stored copies at start, begun by a
// sign-in, ended by a sign-out (the user's, with the preparation the app
// installs, or a plain one) or by a genuine rejection. Each end starts a new
// generation of the session, so work begun for the old one leaves the new
// one alone.
class SessionKeeper : public QObject
{
    Q_OBJECT

public:
    struct Environment
    {
        PreferenceStore &preferences;
        SecureStore &secure;
        DataProtection &protection;
        KorvexBridge &bridge;
        QString folder;
        std::chrono::milliseconds logoutLimit;
        SessionCopies::Timing copies;
    };

    // `signOut` is the account's own sign-out, the last step of the user's;
    // the stores and the bridge must outlive this object.
    SessionKeeper(Environment environment, SignOutFlow::Step signOut, QObject *parent = nullptr);

    AccountSession &session() { return _session; }
    const AccountSession &session() const { return _session; }
    const std::optional<Session> &current() const { return _session.current(); }
    bool signedIn() const { return _session.current().has_value(); }
    std::shared_ptr<AccountService> service() const { return _session.service(); }
    void setService(std::shared_ptr<AccountService> service);

    // Makes the stored session current, if there is one.
    QCoro::Task<> restore();
    // Makes `session` current and stores it; a store that fails leaves it
    // current (the copies write it later).
    QCoro::Task<> begin(Session session);
    // Forgets the session and deletes its copies with the account's other
    // cached values under `accountKeys`.
    QCoro::Task<> forget(QStringList accountKeys);
    // Tells the server that `refreshToken` is over, without waiting past the
    // logout limit; nobody needs the answer.
    void tellServerLoggedOut(std::shared_ptr<AccountService> service, QString refreshToken) const;

    // A 401 while the tunnel reconnects may come from a captive portal or a
    // half-up network rather than the account server: only one outside that
    // state ends the session.
    bool rejectionIsGenuine() const;

    // The user's sign-out: the preparation, then the account's own.
    // `onRunningChanged` hears its start and end.
    QCoro::Task<> signOut(std::function<void()> onRunningChanged);
    bool signingOut() const { return _signOutFlow.running(); }
    void setSignOutPreparation(SignOutFlow::Step preparation);

private:
    static QCoro::Task<> _logoutOnServer(std::shared_ptr<AccountService> service,
                                         QString refreshToken, std::chrono::milliseconds limit);

    KorvexBridge &_bridge;
    std::chrono::milliseconds _logoutLimit;
    SessionFileStore _file;
    SessionCopies _copies;
    AccountSession _session;
    SignOutFlow _signOutFlow;
};
