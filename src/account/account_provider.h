#pragma once

#include "account/account_session.h"
#include "account/location_path.h"
#include "account/location_selection.h"
#include "account/me_response.h"
#include "account/passphrase_signup_result.h"
#include "account/session_copies.h"
#include "account/session_file_store.h"
#include "account/sign_out_flow.h"
#include "account/device_identity.h"
#include "account/device_session.h"
#include "account/payment_record.h"
#include "account/promo_redemption.h"
#include "account/referrals_info.h"
#include "account/subscription_info.h"
#include "account/tunnel_device.h"
#include "account/usage_by_node.h"
#include "account/usage_report.h"
#include "account/web_handoff.h"
#include "platform/single_flight.h"
#include "util/json_reader.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AccountService;
class DataProtection;
class DeviceIdService;
class KorvexBridge;
class PreferenceStore;
class SecureStore;
class UserAgentClient;

// Everything the app knows about the signed-in account: the server and its
// client, the session and its stored copies, the profile, the client config
// with its entity tag, the location selection and the location catalog, and
// the state of a running sign-in. Screens read its properties, call its
// operations and rebuild on changed().
//
// Nothing here raises to a screen for an ordinary failure: sign-ins end in
// loginError, refreshes keep the caches, and the account-data operations
// turn failures into their documented fallbacks (a few raise, as noted).
class AccountProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    // A sign-out from the account page is under way.
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY changed)
    // Empty while there is none.
    Q_PROPERTY(QString loginError READ loginErrorText NOTIFY changed)
    Q_PROPERTY(QString serverUrl READ serverUrlText NOTIFY changed)
    Q_PROPERTY(QString defaultServerUrl READ defaultServerUrl CONSTANT)
    Q_PROPERTY(QString webOrigin READ webOrigin NOTIFY changed)
    Q_PROPERTY(bool configAttempted READ configAttempted NOTIFY changed)
    Q_PROPERTY(bool hasConfig READ hasConfig NOTIFY changed)
    // The profile in camel-case keys; empty while there is none.
    Q_PROPERTY(QVariantMap me READ meMap NOTIFY changed)
    Q_PROPERTY(LocationSelection locationSelection READ locationSelection NOTIFY changed)

public:
    using Json = JsonReader::Json;

    static constexpr const char *kServerUrlKey = "korvex.account.server_url";
    static constexpr const char *kMeCacheKey = "korvex.account.me_cache";
    static constexpr const char *kConfigCacheKey = "korvex.account.config_cache";
    static constexpr const char *kConfigEtagKey = "korvex.account.config_etag";
    static constexpr const char *kLocationSelectionKey = "korvex.account.location_selection";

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
    bool signedIn() const { return _session.current().has_value(); }
    const std::optional<Session> &session() const { return _session.current(); }
    bool busy() const { return _busy; }
    const std::optional<QString> &loginError() const { return _loginError; }
    QString loginErrorText() const { return _loginError.value_or(QString()); }
    const std::optional<QString> &serverUrl() const { return _serverUrl; }
    QString serverUrlText() const { return _serverUrl.value_or(QString()); }
    QString defaultServerUrl() const { return _defaultServerUrl; }
    QString webOrigin() const;
    // How this client names itself to the account server.
    QString userAgent() const { return _userAgent; }
    QString platformTag() const { return _platformTag; }
    std::shared_ptr<AccountService> service() const { return _session.service(); }
    const std::optional<MeResponse> &me() const { return _me; }
    QVariantMap meMap() const;
    const std::optional<Json> &config() const { return _config; }
    bool hasConfig() const { return _config.has_value(); }
    const std::optional<QString> &configEtag() const { return _configEtag; }
    bool configAttempted() const { return _configAttempted; }
    LocationSelection locationSelection() const { return _locationSelection; }
    const std::optional<QList<LocationCountry>> &locations() const { return _locations; }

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
    bool signingOut() const { return _signOutFlow.running(); }
    void setSignOutPreparation(SignOutFlow::Step preparation);
    Q_INVOKABLE void clearLoginError();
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

    // ---- Account data ----
    QCoro::Task<QList<TunnelDevice>> listDevices();
    QCoro::Task<bool> deleteDevice(QString id);
    QCoro::Task<QList<DeviceSession>> listSessions();
    QCoro::Task<bool> revokeSession(QString id);
    QCoro::Task<UsageReport> getUsage(QString period);
    QCoro::Task<QList<UsageByNode>> getUsageByNode(QString period);
    QCoro::Task<QList<PaymentRecord>> listPayments();
    QCoro::Task<std::optional<SubscriptionInfo>> getSubscription();
    QCoro::Task<PromoRedemption> redeemPromo(QString code);
    QCoro::Task<std::optional<ReferralsInfo>> getReferrals();
    QCoro::Task<bool> approveQrLogin(QString deviceLabel, QString nonce);
    QCoro::Task<WebHandoff> createWebHandoff();
    QCoro::Task<std::optional<Json>> fetchPolicyPref();
    QCoro::Task<> attachEmail(QString email, QString password);
    QCoro::Task<> detachEmail();
    QCoro::Task<QString> attachPassphrase();
    QCoro::Task<> detachPassphrase();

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
    // After every change of anything the properties show.
    void changed();

private:
    template <typename T>
    using SignInCall =
        std::function<QCoro::Task<T>(std::shared_ptr<AccountService>, DeviceIdentity)>;
    template <typename T>
    using Operation = AccountSession::Operation<T>;

    // Session layer.
    QCoro::Task<std::optional<Session>> _readStoredSession();
    QCoro::Task<bool> _tryStoreSession(Session session);
    QCoro::Task<> _clearSessionLocal();
    template <typename T>
    QCoro::Task<T> _withAccess(Operation<T> operation);
    bool _authRejectionIsGenuine();
    static QString _classifyTransportError(const std::exception &error,
                                           const QString &operationName);

    // Loading.
    void _loadServerUrl();
    void _loadMe();
    QCoro::Task<> _loadConfig();
    void _loadLocationSelection();

    // Sign-in.
    template <typename T>
    QCoro::Task<std::optional<T>> _signIn(QString operationName, SignInCall<T> call);
    QCoro::Task<> _beginSession(Session session);
    void _resetConfigCache();
    QCoro::Task<> _pullMe();
    QCoro::Task<> _preloadLocations();
    static QCoro::Task<QList<LocationCountry>> _loadCatalog(QPointer<AccountProvider> self,
                                                           std::shared_ptr<AccountService> service,
                                                           quint64 generation);
    static QCoro::Task<> _logoutOnServer(std::shared_ptr<AccountService> service,
                                         QString refreshToken, std::chrono::milliseconds limit);

    // Config.
    // True when the server answered; refreshConfig() itself never reports.
    QCoro::Task<bool> _refreshConfig();
    void _markAttempted();
    QCoro::Task<> _applyConfig(Json config, std::optional<QString> entityTag, quint64 generation);
    void _storeConfigCache(const std::optional<QString> &protectedConfig);
    void _handPolicyOverlayToEngine(bool disabled, const Json &overlay);
    QCoro::Task<> _onConfigRejected();

    // Account data with the table's fallbacks.
    template <typename T>
    QCoro::Task<T> _orFallback(QString name, Operation<T> operation, T fallback);
    QCoro::Task<bool> _succeeds(QString name, Operation<void> operation);
    bool _canCallAccount() const;
    void _requireService() const;
    void _requireSessionForApi() const;

    void _setService(const QString &url);
    void _setPreference(const char *key, const QString &value);
    void _removePreference(const char *key);
    std::optional<QString> _preference(const char *key) const;

    PreferenceStore &_preferences;
    DataProtection &_protection;
    KorvexBridge &_bridge;
    DeviceIdService &_deviceIds;
    QString _userAgent;
    QString _platformTag;
    QString _defaultServerUrl;
    std::chrono::milliseconds _logoutLimit;
    std::chrono::milliseconds _requestHeadLimit;

    SessionFileStore _sessionFile;
    SessionCopies _copies;
    AccountSession _session;

    bool _loaded = false;
    std::optional<QString> _serverUrl;
    std::optional<MeResponse> _me;
    std::optional<Json> _config;
    std::optional<QString> _configEtag;
    bool _configAttempted = false;
    LocationSelection _locationSelection;
    std::optional<QList<LocationCountry>> _locations;
    SingleFlight<QList<LocationCountry>> _catalogLoad;
    quint64 _catalogGeneration = 0;
    bool _busy = false;
    std::optional<QString> _loginError;
    SignOutFlow _signOutFlow;
};

template <typename T>
QCoro::Task<T> AccountProvider::_withAccess(Operation<T> operation)
{
    QCoro::Task<T> call = _session.withAccess<T>(std::move(operation));
    co_return co_await std::move(call);
}
