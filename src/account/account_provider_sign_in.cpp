/*
 * Signs the account in and out. Each way of signing in only builds a call for _signIn, which gets
 * the device identity, runs the call, records an error code and passes a session on to
 * _beginSession. That step adopts and stores the session, then loads the account data and config.
 * The busy flag and login error are shared by all of them and announced through changed(). Signing
 * out locally comes before telling the server.
 */
#include "account/account_provider.h"

#include "account/account_service.h"
#include "account/auth_exception.h"
#include "account/device_id_service.h"
#include "util/log.h"

#include <QTimer>

namespace {

// These two overloads let the _signIn template reach the session in either result type. They
// return references into the argument, so it must outlive their use.
const Session &sessionOf(const Session &session)
{
    return session;
}

const Session &sessionOf(const PassphraseSignupResult &result)
{
    return result.session;
}

} // namespace

// Returns the result of the call, or nothing if the service is missing or a step in the try
// failed; _loginError then holds the code to show.
template <typename T>
QCoro::Task<std::optional<T>> AccountProvider::_signIn(QString operationName, SignInCall<T> call)
{
    const std::shared_ptr<AccountService> service = this->service();
    // Checked before _busy is set, so this early return has no flag to clear.
    if (!service) {
        _loginError = QStringLiteral("server_url_missing");
        emit changed();
        co_return std::nullopt;
    }
    _busy = true;
    // The error of an earlier try is dropped before the first wait, so it does not stay visible
    // while this one runs.
    _loginError.reset();
    emit changed();
    std::optional<T> result;
    try {
        QCoro::Task<DeviceIdentity> identifying = _deviceIds.get();
        const DeviceIdentity identity = co_await std::move(identifying);
        QCoro::Task<T> signingIn = call(service, identity);
        result = co_await std::move(signingIn);
    } catch (const AuthException &error) {
        // An AuthException brings its own code; other failures are classified, with the
        // operation's name as a hint.
        _loginError = error.code();
    } catch (const std::exception &error) {
        _loginError = _classifyTransportError(error, operationName);
    }
    // The flag stays set during this step, so the provider counts as busy until the account data
    // and config have been requested too.
    if (result) {
        QCoro::Task<> beginning = _beginSession(sessionOf(*result));
        co_await std::move(beginning);
    }
    _busy = false;
    emit changed();
    co_return result;
}

QCoro::Task<bool> AccountProvider::login(QString email, QString password, QString language)
{
    SignInCall<Session> call = [email, password, language](auto service, DeviceIdentity identity) {
        // The service takes the language before the password, unlike this method. All three are
        // strings, so a swap would compile without a warning.
        return service->login(identity, email, language, password);
    };
    QCoro::Task<std::optional<Session>> signingIn =
        _signIn<Session>(QStringLiteral("login"), std::move(call));
    co_return (co_await std::move(signingIn)).has_value();
}

QCoro::Task<bool> AccountProvider::registerAccount(QString email, QString password,
                                                   QString language)
{
    SignInCall<Session> call = [email, password, language](auto service, DeviceIdentity identity) {
        return service->registerAccount(identity, email, language, password);
    };
    QCoro::Task<std::optional<Session>> signingIn =
        _signIn<Session>(QStringLiteral("register"), std::move(call));
    co_return (co_await std::move(signingIn)).has_value();
}

QCoro::Task<bool> AccountProvider::passphraseLogin(QString accountNumber, QString passphrase,
                                                   QString language)
{
    SignInCall<Session> call = [accountNumber, passphrase, language](auto service,
                                                                     DeviceIdentity identity) {
        // Here the account number comes before the identity, and the language before the
        // passphrase.
        return service->passphraseLogin(accountNumber, identity, language, passphrase);
    };
    QCoro::Task<std::optional<Session>> signingIn =
        _signIn<Session>(QStringLiteral("passphrase_login"), std::move(call));
    co_return (co_await std::move(signingIn)).has_value();
}

QCoro::Task<std::optional<PassphraseSignupResult>> AccountProvider::passphraseSignup(
    QString language)
{
    // The result carries the new account number and passphrase beside the session, so the whole of
    // it is returned and not just a bool.
    SignInCall<PassphraseSignupResult> call = [language](auto service, DeviceIdentity identity) {
        return service->passphraseSignup(identity, language);
    };
    QCoro::Task<std::optional<PassphraseSignupResult>> signingUp =
        _signIn<PassphraseSignupResult>(QStringLiteral("passphrase_signup"), std::move(call));
    co_return co_await std::move(signingUp);
}

QCoro::Task<bool> AccountProvider::oauthGoogleLogin(QString idToken, QString language)
{
    SignInCall<Session> call = [idToken, language](auto service, DeviceIdentity identity) {
        return service->oauthGoogle(identity, idToken, language);
    };
    QCoro::Task<std::optional<Session>> signingIn =
        _signIn<Session>(QStringLiteral("oauth_google"), std::move(call));
    co_return (co_await std::move(signingIn)).has_value();
}

// For a session that was obtained elsewhere: no device identity is fetched, and neither _busy nor
// _loginError is touched. The result is true whenever the coroutine completes, and does not tell
// whether the session was stored or the config fetched.
QCoro::Task<bool> AccountProvider::adoptSession(Session session)
{
    QCoro::Task<> beginning = _beginSession(std::move(session));
    co_await std::move(beginning);
    emit changed();
    co_return true;
}

QCoro::Task<> AccountProvider::_beginSession(Session session)
{
    // Adopted first, because refreshConfig does nothing useful until signedIn() is true. The
    // session is passed whole here and moved only in the next step.
    _session.adopt(session);
    // The bool is dropped on purpose of the flow: a session that could not be stored is still used
    // for this run.
    QCoro::Task<bool> storing = _tryStoreSession(std::move(session));
    co_await std::move(storing);
    // Must come before refreshConfig. With the tag of an earlier account still set, the server
    // could confirm a config that belongs to that account.
    _resetConfigCache();
    QCoro::Task<> pulling = _pullMe();
    co_await std::move(pulling);
    QCoro::Task<> refreshing = refreshConfig();
    co_await std::move(refreshing);
}

void AccountProvider::clearLoginError()
{
    // Without an error there is nothing to announce, so calling this repeatedly causes no extra
    // changed().
    if (!_loginError)
        return;
    _loginError.reset();
    emit changed();
}

QCoro::Task<> AccountProvider::logout()
{
    // Service and refresh token are read before the session is cleared, since the token is gone
    // afterwards.
    const std::shared_ptr<AccountService> service = this->service();
    const std::optional<QString> refreshToken =
        signedIn() ? std::optional(session()->refreshToken) : std::nullopt;
    QCoro::Task<> clearing = _clearSessionLocal();
    co_await std::move(clearing);
    emit changed();
    // Not awaited, so logging out locally does not depend on the server being reachable; the time
    // limit goes along with the request.
    if (service && refreshToken)
        _logoutOnServer(service, *refreshToken, _logoutLimit);
}

QCoro::Task<> AccountProvider::signOut()
{
    // The callback holds a QPointer because the flow may call it after a wait, when the provider
    // may be gone.
    const QPointer<AccountProvider> self(this);
    QCoro::Task<> flow = _signOutFlow.run([self] {
        if (self)
            emit self->changed();
    });
    co_await std::move(flow);
}

void AccountProvider::setSignOutPreparation(SignOutFlow::Step preparation)
{
    _signOutFlow.setPreparation(std::move(preparation));
}

// Takes everything by value and uses no member, as it runs on after logout() has returned. The
// shared pointer keeps the service alive until the request ends.
QCoro::Task<> AccountProvider::_logoutOnServer(std::shared_ptr<AccountService> service,
                                               QString refreshToken,
                                               std::chrono::milliseconds limit)
{
    QCoro::Task<> telling = service->logout(std::move(refreshToken), limit);
    co_await std::move(telling);
}

// ---- For QML ----

QCoro::QmlTask AccountProvider::loginTask(const QString &email, const QString &password,
                                          const QString &language)
{
    return login(email, password, language);
}

QCoro::QmlTask AccountProvider::registerTask(const QString &email, const QString &password,
                                             const QString &language)
{
    return registerAccount(email, password, language);
}

QCoro::QmlTask AccountProvider::passphraseLoginTask(const QString &accountNumber,
                                                    const QString &passphrase,
                                                    const QString &language)
{
    return passphraseLogin(accountNumber, passphrase, language);
}

QCoro::QmlTask AccountProvider::passphraseSignupTask(const QString &language)
{
    // Runs up to its first suspension at once, so self is still valid when passphraseSignup is
    // called on it.
    auto signUp = [](QPointer<AccountProvider> self, QString language) -> QCoro::Task<QVariant> {
        QCoro::Task<std::optional<PassphraseSignupResult>> signingUp =
            self->passphraseSignup(std::move(language));
        const std::optional<PassphraseSignupResult> result = co_await std::move(signingUp);
        if (!result)
            co_return QVariant();
        co_return QVariantMap{{QStringLiteral("accountNumber"), result->accountNumber},
                              {QStringLiteral("passphrase"), result->passphrase}};
    };
    return signUp(QPointer(this), language);
}

QCoro::QmlTask AccountProvider::logoutTask()
{
    return logout();
}

QCoro::QmlTask AccountProvider::signOutTask()
{
    return signOut();
}

QCoro::QmlTask AccountProvider::setServerUrlTask()
{
    return setServerUrl();
}

QCoro::QmlTask AccountProvider::refreshConfigTask()
{
    return _refreshConfig();
}

QCoro::QmlTask AccountProvider::ensureLocationsTask(bool force)
{
    auto load = [](QPointer<AccountProvider> self, bool force) -> QCoro::Task<int> {
        try {
            QCoro::Task<QList<LocationCountry>> loading = self->ensureLocations(force);
            // The count is taken after the wait from the returned list, so it does not need the
            // provider any more.
            co_return int((co_await std::move(loading)).size());
        } catch (const std::exception &) {
        }
        // Exceptions end here, so then() is still called, with 0.
        co_return 0;
    };
    return load(QPointer(this), force);
}
