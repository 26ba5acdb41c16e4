#pragma once

#include "account/account_data.h"
#include "account/account_preferences.h"
#include "account/account_profile.h"
#include "account/account_server.h"
#include "account/client_config.h"
#include "account/location_catalog.h"
#include "account/location_choice.h"
#include "account/location_path.h"
#include "account/location_selection.h"
#include "account/me_response.h"
#include "account/passphrase_signup_result.h"
#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "account/session_keeper.h"
#include "account/sign_in_state.h"
#include "account/sign_out_flow.h"
#include "util/json_reader.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <optional>

class AccountService;
class DataProtection;
class DeviceIdService;
class KorvexBridge;
class PreferenceStore;
class SecureStore;

// The signed-in account as the screens see it: a front over the session's
// life (SessionKeeper), the server (AccountServer), the running sign-in
// (SignInState), the profile (AccountProfile), the client config with its
// tag (ClientConfig), the location choice and catalog (LocationChoice,
// LocationCatalog) and the account-data calls (AccountData). It runs what
// spans several of them: loading, the start and the end of a session.
//
// Each group of properties has its own signal, so a view re-reads only what
// it shows.
//
// Nothing here raises to a screen for an ordinary failure: sign-ins end in
// loginError, refreshes keep the caches, and the account-data operations
// turn failures into their documented fallbacks (a few raise, as noted).
class AccountProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY signInChanged)
    // Empty while there is none.
    Q_PROPERTY(QString loginError READ loginErrorText NOTIFY signInChanged)
    // A sign-out from the account page is under way.
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)
    Q_PROPERTY(QString serverUrl READ serverUrlText NOTIFY serverChanged)
    Q_PROPERTY(QString defaultServerUrl READ defaultServerUrl CONSTANT)
    Q_PROPERTY(QString webOrigin READ webOrigin NOTIFY serverChanged)
    Q_PROPERTY(bool configAttempted READ configAttempted NOTIFY configChanged)
    Q_PROPERTY(bool hasConfig READ hasConfig NOTIFY configChanged)
    // The profile in camel-case keys; empty while there is none.
    Q_PROPERTY(QVariantMap me READ meMap NOTIFY meChanged)
    Q_PROPERTY(LocationSelection locationSelection READ locationSelection
                   NOTIFY locationSelectionChanged)
    // Bindings that look a server up in the catalog read it, so that they
    // re-evaluate when a catalog arrives.
    Q_PROPERTY(bool hasLocations READ hasLocations NOTIFY locationsChanged)

public:
    using Json = JsonReader::Json;

    static constexpr const char *kServerUrlKey = AccountServer::kUrlKey;
    static constexpr const char *kMeCacheKey = AccountProfile::kCacheKey;
    static constexpr const char *kConfigCacheKey = ClientConfig::kCacheKey;
    static constexpr const char *kConfigEtagKey = ClientConfig::kEtagKey;
    static constexpr const char *kLocationSelectionKey = LocationChoice::kStoreKey;

    // What the model needs from the app; the stores, the bridge and the
    // device identity must outlive it.
    struct Environment
    {
        PreferenceStore &preferences;
        SecureStore &secure;
        DataProtection &protection;
        KorvexBridge &bridge;
        DeviceIdService &deviceIds;
        QString userAgent;
        QString platformTag;
        QString defaultServerUrl;
        QString sessionFolder = SessionFileStore::defaultFolder();
        std::chrono::milliseconds logoutLimit{4000};
        std::chrono::milliseconds requestHeadLimit{15000};
        SessionCopies::Timing sessionCopies{};
    };

    explicit AccountProvider(Environment environment, QObject *parent = nullptr);
    ~AccountProvider() override;

    // ---- State ----
    bool loaded() const { return _loaded; }
    bool signedIn() const { return _keeper.signedIn(); }
    const std::optional<Session> &session() const { return _keeper.current(); }
    bool busy() const { return _signIn.busy(); }
    const std::optional<QString> &loginError() const { return _signIn.error(); }
    QString loginErrorText() const { return _signIn.error().value_or(QString()); }
    const std::optional<QString> &serverUrl() const { return _server.url(); }
    QString serverUrlText() const { return _server.url().value_or(QString()); }
    QString defaultServerUrl() const { return _server.defaultUrl(); }
    QString webOrigin() const { return _server.webOrigin(); }
    // How this client names itself to the account server.
    QString userAgent() const { return _userAgent; }
    QString platformTag() const { return _platformTag; }
    std::shared_ptr<AccountService> service() const { return _keeper.service(); }
    const std::optional<MeResponse> &me() const { return _profile.me(); }
    QVariantMap meMap() const { return _profile.toVariantMap(); }
    const std::optional<Json> &config() const { return _config.config(); }
    bool hasConfig() const { return _config.config().has_value(); }
    const std::optional<QString> &configEtag() const { return _config.etag(); }
    bool configAttempted() const { return _config.attempted(); }
    LocationSelection locationSelection() const { return _choice.selection(); }
    const std::optional<QList<LocationCountry>> &locations() const { return _catalog.countries(); }
    bool hasLocations() const { return _catalog.countries().has_value(); }

    // ---- Lifecycle and sign-in ----
    QCoro::Task<> load();
    QCoro::Task<bool> login(QString email, QString password, QString language);
    QCoro::Task<bool> registerAccount(QString email, QString password, QString language);
    QCoro::Task<bool> passphraseLogin(QString accountNumber, QString passphrase, QString language);
    QCoro::Task<std::optional<PassphraseSignupResult>> passphraseSignup(QString language);
    QCoro::Task<bool> oauthGoogleLogin(QString idToken, QString language);
    // Takes over a session obtained by QR sign-in.
    QCoro::Task<bool> adoptSession(Session session);
    QCoro::Task<> logout();
    // The account page's sign-out: the installed preparation (the tunnel
    // stops and forgets the account's servers), then logout(). Runs to its
    // end whatever the screens do; a second call joins the running one.
    QCoro::Task<> signOut();
    bool signingOut() const { return _keeper.signingOut(); }
    void setSignOutPreparation(SignOutFlow::Step preparation);
    Q_INVOKABLE void clearLoginError() { _signIn.clearError(); }
    // Applies the build's default server URL; another server signs out.
    QCoro::Task<> setServerUrl();

    // ---- Profile, config and locations ----
    QCoro::Task<> refreshConfig();
    void setLocationSelection(LocationSelection selection);
    // From QML: a map with any of country, city, server, entryCountry,
    // entryCity, entryServer.
    Q_INVOKABLE void setLocationSelection(const QVariantMap &selection);
    QCoro::Task<QList<LocationCountry>> ensureLocations(bool force = false);
    std::optional<LocationPath> lookupLocationPathByHost(const QString &host) const;
    QCoro::Task<> savePolicyOverlay(Json overlay);

    // ---- Account data (see AccountData) ----
    QCoro::Task<QList<TunnelDevice>> listDevices() { return _data.listDevices(); }
    QCoro::Task<bool> deleteDevice(QString id) { return _data.deleteDevice(std::move(id)); }
    QCoro::Task<QList<DeviceSession>> listSessions() { return _data.listSessions(); }
    QCoro::Task<bool> revokeSession(QString id) { return _data.revokeSession(std::move(id)); }
    QCoro::Task<UsageReport> getUsage(QString period) { return _data.getUsage(std::move(period)); }
    QCoro::Task<QList<UsageByNode>> getUsageByNode(QString period)
    {
        return _data.getUsageByNode(std::move(period));
    }
    QCoro::Task<QList<PaymentRecord>> listPayments() { return _data.listPayments(); }
    QCoro::Task<std::optional<SubscriptionInfo>> getSubscription()
    {
        return _data.getSubscription();
    }
    QCoro::Task<PromoRedemption> redeemPromo(QString code)
    {
        return _data.redeemPromo(std::move(code));
    }
    QCoro::Task<std::optional<ReferralsInfo>> getReferrals() { return _data.getReferrals(); }
    QCoro::Task<bool> approveQrLogin(QString deviceLabel, QString nonce)
    {
        return _data.approveQrLogin(std::move(deviceLabel), std::move(nonce));
    }
    QCoro::Task<WebHandoff> createWebHandoff() { return _data.createWebHandoff(); }
    QCoro::Task<std::optional<Json>> fetchPolicyPref() { return _data.fetchPolicyPref(); }
    QCoro::Task<> attachEmail(QString email, QString password)
    {
        return _data.attachEmail(std::move(email), std::move(password));
    }
    QCoro::Task<> detachEmail() { return _data.detachEmail(); }
    QCoro::Task<QString> attachPassphrase() { return _data.attachPassphrase(); }
    QCoro::Task<> detachPassphrase() { return _data.detachPassphrase(); }

    // Runs a call of another room's client with a usable access token: the
    // session's refresh before expiry and its one retry after a 401 (an
    // ApiException of status 401). Raises AuthException "not_logged_in"
    // without a session.
    template <typename T>
    QCoro::Task<T> withAccess(AccountSession::Operation<T> operation)
    {
        return _keeper.session().withAccess<T>(std::move(operation));
    }

    // ---- The same operations for QML: each gives a task whose then()
    // receives the result ----
    Q_INVOKABLE QCoro::QmlTask loginTask(const QString &email, const QString &password,
                                         const QString &language);
    Q_INVOKABLE QCoro::QmlTask registerTask(const QString &email, const QString &password,
                                            const QString &language);
    Q_INVOKABLE QCoro::QmlTask passphraseLoginTask(const QString &accountNumber,
                                                   const QString &passphrase,
                                                   const QString &language);
    // Gives {accountNumber, passphrase}, or null on failure.
    Q_INVOKABLE QCoro::QmlTask passphraseSignupTask(const QString &language);
    Q_INVOKABLE QCoro::QmlTask logoutTask();
    Q_INVOKABLE QCoro::QmlTask signOutTask();
    Q_INVOKABLE QCoro::QmlTask setServerUrlTask();
    // Gives true when the server answered (a new config or "unchanged").
    Q_INVOKABLE QCoro::QmlTask refreshConfigTask();
    // Gives the number of countries; a failed load gives 0.
    Q_INVOKABLE QCoro::QmlTask ensureLocationsTask(bool force = false);

signals:
    void loadedChanged();
    // The session began or ended.
    void signedInChanged();
    // busy or loginError.
    void signInChanged();
    void signingOutChanged();
    // serverUrl and webOrigin.
    void serverChanged();
    // The config, its tag, or configAttempted.
    void configChanged();
    void meChanged();
    void locationSelectionChanged();
    // A catalog arrived.
    void locationsChanged();

private:
    template <typename T>
    QCoro::Task<std::optional<T>> _signInWith(QString operationName, SignInState::Call<T> call);
    QCoro::Task<> _beginSession(Session session);
    // True when the server answered.
    QCoro::Task<bool> _refreshConfig();
    QCoro::Task<> _pullMe();
    QCoro::Task<> _preloadLocations();
    // Forgets everything the account kept, here and in the stores, then
    // tells every observer.
    QCoro::Task<> _forgetAccount();
    void _announceAccount();

    QString _userAgent;
    QString _platformTag;
    AccountPreferences _preferences;
    AccountServer _server;
    SessionKeeper _keeper;
    SignInState _signIn;
    AccountProfile _profile;
    ClientConfig _config;
    LocationChoice _choice;
    LocationCatalog _catalog;
    AccountData _data;
    bool _loaded = false;
};
