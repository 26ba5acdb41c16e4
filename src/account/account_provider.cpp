/*
 * Joins the account's parts into one object and runs the sequences that cross them. Loading
 * restores the session and caches first, then asks the server in the background. A new session
 * passes through _beginSession(), which pulls the profile and config. Logout, a server change and
 * a confirmed rejection of the credentials meet in _forgetAccount(), followed by
 * _announceAccount(). Coroutines that may outlive the provider hold a QPointer to it and check it
 * after waiting.
 */
#include "account/account_provider.h"

#include "account/account_service.h"
#include "account/device_id_service.h"

#include <QPointer>

// Members are built in the order the header declares them, and that order matters here:
// _preferences and _keeper must come before the parts that receive references to them or to the
// keeper's session.
AccountProvider::AccountProvider(Environment environment, QObject *parent)
    : QObject(parent)
    , _userAgent(environment.userAgent)
    , _platformTag(environment.platformTag)
    , _preferences(environment.preferences)
    , _server(_preferences, environment.defaultServerUrl, environment.userAgent,
              environment.requestHeadLimit)
    , _keeper(SessionKeeper::Environment{environment.preferences, environment.secure,
                                         environment.protection, environment.bridge,
                                         environment.sessionFolder, environment.logoutLimit,
                                         environment.sessionCopies},
              [self = QPointer<AccountProvider>(this)]() -> QCoro::Task<> {
                  // The keeper's sign-out flow may reach this step after the provider is gone,
                  // hence the QPointer instead of a plain this.
                  if (!self)
                      co_return;
                  QCoro::Task<> leaving = self->logout();
                  co_await std::move(leaving);
              })
    , _signIn(environment.deviceIds,
              [this](Session session) { return _beginSession(std::move(session)); })
    , _profile(_preferences, _keeper.session())
    , _config(_preferences, environment.protection, environment.bridge, _keeper.session())
    , _choice(_preferences)
    , _catalog(_keeper.session())
    , _data(_keeper.session(), [this] { return _pullMe(); })
{
    // Changes made inside a part surface as the provider's own signals. Forgetting the profile
    // sends no such signal, so _announceAccount() covers the session's end.
    connect(&_signIn, &SignInState::changed, this, &AccountProvider::signInChanged);
    connect(&_profile, &AccountProfile::changed, this, &AccountProvider::meChanged);
    connect(&_config, &ClientConfig::changed, this, &AccountProvider::configChanged);
    connect(&_choice, &LocationChoice::changed, this, &AccountProvider::locationSelectionChanged);
    connect(&_catalog, &LocationCatalog::changed, this, &AccountProvider::locationsChanged);
}

AccountProvider::~AccountProvider() = default;

// ---- Loading ----

QCoro::Task<> AccountProvider::load()
{
    // The stored address has to be read before the service is made from it, and the keeper gets
    // that service before it restores the session.
    _server.load();
    _keeper.setService(_server.makeService());
    QCoro::Task<> restoring = _keeper.restore();
    co_await std::move(restoring);
    _profile.load();
    QCoro::Task<> config = _config.load();
    co_await std::move(config);
    _choice.load();
    // Set before the signals go out, so a slot that reads loaded() already sees true.
    _loaded = true;
    emit loadedChanged();
    emit serverChanged();
    _announceAccount();
    // Not awaited: load() ends with the cached state on show, and the server's answer arrives
    // later through meChanged.
    if (signedIn() && service())
        _pullMe();
    if (service())
        _preloadLocations();
}

QCoro::Task<> AccountProvider::_preloadLocations()
{
    // load() drops this task, so nobody would receive an exception from it; it is caught here
    // instead.
    try {
        QCoro::Task<QList<LocationCountry>> loading = ensureLocations();
        co_await std::move(loading);
    } catch (const std::exception &) {
        // The locations view loads again when it is opened.
    }
}

// ---- The session's start and end ----

template <typename T>
QCoro::Task<std::optional<T>> AccountProvider::_signInWith(QString operationName,
                                                           SignInState::Call<T> call)
{
    // Shared path of the sign-ins: _signIn runs the call against the service current at this
    // moment, and an empty result means the sign-in failed. The session itself is handed to
    // _beginSession() by the callback given to _signIn in the constructor.
    QCoro::Task<std::optional<T>> signingIn =
        _signIn.run<T>(std::move(operationName), service(), std::move(call));
    co_return co_await std::move(signingIn);
}

QCoro::Task<bool> AccountProvider::login(QString email, QString password, QString language)
{
    SignInState::Call<Session> call = [email, password, language](auto service,
                                                                  DeviceIdentity identity) {
        return service->login(identity, email, language, password);
    };
    QCoro::Task<std::optional<Session>> signingIn =
        _signInWith<Session>(QStringLiteral("login"), std::move(call));
    // Callers learn only whether a session came back; the reason for a failure is in loginError().
    co_return (co_await std::move(signingIn)).has_value();
}

QCoro::Task<bool> AccountProvider::registerAccount(QString email, QString password,
                                                   QString language)
{
    SignInState::Call<Session> call = [email, password, language](auto service,
                                                                  DeviceIdentity identity) {
        return service->registerAccount(identity, email, language, password);
    };
    QCoro::Task<std::optional<Session>> signingIn =
        _signInWith<Session>(QStringLiteral("register"), std::move(call));
    co_return (co_await std::move(signingIn)).has_value();
}

QCoro::Task<bool> AccountProvider::passphraseLogin(QString accountNumber, QString passphrase,
                                                   QString language)
{
    SignInState::Call<Session> call = [accountNumber, passphrase,
                                       language](auto service, DeviceIdentity identity) {
        return service->passphraseLogin(accountNumber, identity, language, passphrase);
    };
    QCoro::Task<std::optional<Session>> signingIn =
        _signInWith<Session>(QStringLiteral("passphrase_login"), std::move(call));
    co_return (co_await std::move(signingIn)).has_value();
}

// Hands the whole result through instead of a bool, because the caller needs the new account's
// number and passphrase to show them. nullopt means the signup failed.
QCoro::Task<std::optional<PassphraseSignupResult>> AccountProvider::passphraseSignup(
    QString language)
{
    SignInState::Call<PassphraseSignupResult> call = [language](auto service,
                                                                DeviceIdentity identity) {
        return service->passphraseSignup(identity, language);
    };
    QCoro::Task<std::optional<PassphraseSignupResult>> signingUp =
        _signInWith<PassphraseSignupResult>(QStringLiteral("passphrase_signup"), std::move(call));
    co_return co_await std::move(signingUp);
}

QCoro::Task<bool> AccountProvider::oauthGoogleLogin(QString idToken, QString language)
{
    SignInState::Call<Session> call = [idToken, language](auto service, DeviceIdentity identity) {
        return service->oauthGoogle(identity, idToken, language);
    };
    QCoro::Task<std::optional<Session>> signingIn =
        _signInWith<Session>(QStringLiteral("oauth_google"), std::move(call));
    co_return (co_await std::move(signingIn)).has_value();
}

// Goes straight to _beginSession() without _signIn, so busy and loginError take no part in it.
// True means the start ran to its end; an exception from it reaches the caller.
QCoro::Task<bool> AccountProvider::adoptSession(Session session)
{
    QCoro::Task<> beginning = _beginSession(std::move(session));
    co_await std::move(beginning);
    co_return true;
}

// The keeper takes the session first, since the pulls that follow need its token. The profile is
// pulled before signedInChanged, so views that react to the signal can already show it, while the
// config follows afterwards and does not hold the signal back.
QCoro::Task<> AccountProvider::_beginSession(Session session)
{
    QCoro::Task<> beginning = _keeper.begin(std::move(session));
    co_await std::move(beginning);
    _config.resetCache();
    QCoro::Task<> pulling = _pullMe();
    co_await std::move(pulling);
    emit signedInChanged();
    QCoro::Task<> refreshing = refreshConfig();
    co_await std::move(refreshing);
}

QCoro::Task<> AccountProvider::logout()
{
    // Service and refresh token are copied now, because _forgetAccount() drops the session they
    // are needed for. The signedIn() test also guards the access to the optional session.
    const std::shared_ptr<AccountService> service = this->service();
    const std::optional<QString> refreshToken =
        signedIn() ? std::optional(session()->refreshToken) : std::nullopt;
    QCoro::Task<> forgetting = _forgetAccount();
    co_await std::move(forgetting);
    // Observers hear of the end before the server is told, so the screens do not wait for the
    // network.
    _announceAccount();
    if (service && refreshToken)
        _keeper.tellServerLoggedOut(service, *refreshToken);
}

QCoro::Task<> AccountProvider::signOut()
{
    const QPointer<AccountProvider> self(this);
    // The flow may outlast the provider, so its progress callback checks the pointer before
    // emitting.
    QCoro::Task<> flow = _keeper.signOut([self] {
        if (self)
            emit self->signingOutChanged();
    });
    co_await std::move(flow);
}

void AccountProvider::setSignOutPreparation(SignOutFlow::Step preparation)
{
    _keeper.setSignOutPreparation(std::move(preparation));
}

// Clears the parts in memory first, then has the keeper forget the session together with the
// cached keys listed here. A new per-account preference must be added to that list or it would
// survive into the next account. Emits no signals of its own; callers follow it with
// _announceAccount().
QCoro::Task<> AccountProvider::_forgetAccount()
{
    _profile.forget();
    _config.forget();
    _choice.forget();
    _catalog.forget();
    QCoro::Task<> forgetting = _keeper.forget({QString::fromLatin1(kMeCacheKey),
                                               QString::fromLatin1(kConfigCacheKey),
                                               QString::fromLatin1(kConfigEtagKey),
                                               QString::fromLatin1(kLocationSelectionKey)});
    co_await std::move(forgetting);
}

// Raises the signals of the groups that depend on the account, for use after load() or
// _forgetAccount() has changed several of them at once.
void AccountProvider::_announceAccount()
{
    emit signedInChanged();
    emit meChanged();
    emit configChanged();
    emit locationSelectionChanged();
    emit locationsChanged();
}

QCoro::Task<> AccountProvider::setServerUrl()
{
    if (_server.usesDefault())
        co_return;
    // The old account is forgotten before the address changes, so its session is not used with the
    // new server. When the default is already in use, the early return leaves the session alone.
    QCoro::Task<> forgetting = _forgetAccount();
    co_await std::move(forgetting);
    _server.useDefault();
    _keeper.setService(_server.makeService());
    emit serverChanged();
    _announceAccount();
}

// ---- Profile, config and locations ----

QCoro::Task<> AccountProvider::_pullMe()
{
    const QPointer<AccountProvider> self(this);
    QCoro::Task<bool> pulling = _profile.pull();
    const bool rejected = co_await std::move(pulling);
    // The pointer is tested before _keeper is touched. If the keeper does not confirm the
    // rejection, the session and the cached profile stay.
    if (!rejected || !self || !_keeper.rejectionIsGenuine())
        co_return;
    QCoro::Task<> forgetting = _forgetAccount();
    co_await std::move(forgetting);
    if (self)
        _announceAccount();
}

QCoro::Task<> AccountProvider::refreshConfig()
{
    QCoro::Task<bool> refreshing = _refreshConfig();
    co_await std::move(refreshing);
}

QCoro::Task<bool> AccountProvider::_refreshConfig()
{
    const QPointer<AccountProvider> self(this);
    QCoro::Task<ClientConfig::Outcome> refreshing = _config.refresh(_choice.query());
    const ClientConfig::Outcome outcome = co_await std::move(refreshing);
    // Settles the outcomes that leave the session alone: Answered gives true, and any other
    // outcome except Rejected gives false. A rejection goes on to the keeper's check, unless the
    // provider is gone, which also gives false.
    if (outcome != ClientConfig::Outcome::Rejected || !self)
        co_return outcome == ClientConfig::Outcome::Answered;
    if (!_keeper.rejectionIsGenuine()) {
        // The session stays, but the attempt is recorded so that configAttempted does not keep
        // reporting that no fetch was tried.
        _config.markAttempted();
        co_return false;
    }
    QCoro::Task<> forgetting = _forgetAccount();
    co_await std::move(forgetting);
    if (self)
        _announceAccount();
    co_return false;
}

void AccountProvider::setLocationSelection(LocationSelection selection)
{
    // The next fetch must be unconditional: the tag belongs to the old choice.
    _config.forgetTag();
    // Stored before the refresh, because _refreshConfig() builds its query from the choice.
    // Without a session the choice is just kept, and the fetch in _beginSession() will use it.
    _choice.set(std::move(selection));
    if (signedIn())
        refreshConfig();
}

void AccountProvider::setLocationSelection(const QVariantMap &selection)
{
    setLocationSelection(LocationSelection::fromVariantMap(selection));
}

QCoro::Task<QList<LocationCountry>> AccountProvider::ensureLocations(bool force)
{
    QCoro::Task<QList<LocationCountry>> loading = _catalog.ensure(force);
    co_return co_await std::move(loading);
}

std::optional<LocationPath> AccountProvider::lookupLocationPathByHost(const QString &host) const
{
    return _catalog.pathByHost(host);
}

QCoro::Task<> AccountProvider::savePolicyOverlay(Json overlay)
{
    // Passed as a copy rather than moved, because the same overlay goes to the engine below. If
    // the save throws, the engine is not handed the overlay.
    QCoro::Task<bool> saving = _data.savePolicyOverlay(overlay);
    const bool disabled = co_await std::move(saving);
    _config.handPolicyOverlayToEngine(disabled, overlay);
}
