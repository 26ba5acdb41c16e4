#include "account/account_provider.h"

#include "account/account_service.h"
#include "account/api_exception.h"
#include "account/auth_exception.h"
#include "account/transport_error.h"
#include "account/user_agent_client.h"
#include "engine/korvex_bridge.h"
#include "platform/data_protection.h"
#include "platform/preference_store.h"
#include "util/format_error.h"
#include "util/log.h"

namespace {

const QString reconnectingState = QStringLiteral("reconnecting");
const QLatin1String apiSuffix("/api");

QString textOf(const std::exception &error)
{
    if (const auto *api = dynamic_cast<const ApiException *>(&error))
        return api->text();
    if (const auto *auth = dynamic_cast<const AuthException *>(&error))
        return auth->text();
    if (const auto *transport = dynamic_cast<const TransportError *>(&error))
        return transport->text();
    return QString::fromUtf8(error.what());
}

QString jsonText(const JsonReader::Json &value)
{
    return QString::fromStdString(value.dump());
}

} // namespace

AccountProvider::AccountProvider(Environment environment, QObject *parent)
    : QObject(parent)
    , _preferences(environment.preferences)
    , _protection(environment.protection)
    , _bridge(environment.bridge)
    , _deviceIds(environment.deviceIds)
    , _userAgent(environment.userAgent)
    , _platformTag(environment.platformTag)
    , _defaultServerUrl(environment.defaultServerUrl)
    , _logoutLimit(environment.logoutLimit)
    , _requestHeadLimit(environment.requestHeadLimit)
    , _sessionFile(environment.sessionFolder, environment.protection)
    , _copies(environment.preferences, environment.secure, environment.protection, _sessionFile,
              environment.sessionCopies)
    , _session(_copies)
    , _signOutFlow([self = QPointer<AccountProvider>(this)]() -> QCoro::Task<> {
        if (!self)
            co_return;
        QCoro::Task<> leaving = self->logout();
        co_await std::move(leaving);
    })
{
}

AccountProvider::~AccountProvider() = default;

// ---- Loading ----

QCoro::Task<> AccountProvider::load()
{
    _loadServerUrl();
    QCoro::Task<std::optional<Session>> reading = _readStoredSession();
    const std::optional<Session> stored = co_await std::move(reading);
    if (stored)
        _session.adopt(*stored);
    _loadMe();
    QCoro::Task<> config = _loadConfig();
    co_await std::move(config);
    _loadLocationSelection();
    _loaded = true;
    emit changed();
    if (signedIn() && service())
        _pullMe();
    if (service())
        _preloadLocations();
}

void AccountProvider::_loadServerUrl()
{
    _serverUrl = _preference(kServerUrlKey);
    const QString buildDefault = _defaultServerUrl.trimmed();
    if (!buildDefault.isEmpty() && buildDefault != _serverUrl) {
        _serverUrl = buildDefault;
        _setPreference(kServerUrlKey, buildDefault);
    }
    if (_serverUrl && !_serverUrl->isEmpty())
        _setService(*_serverUrl);
}

void AccountProvider::_loadMe()
{
    const std::optional<QString> cached = _preference(kMeCacheKey);
    if (!cached)
        return;
    try {
        _me = MeResponse::fromJson(JsonReader::parseObject(*cached));
    } catch (const std::exception &) {
        // A damaged cache is no profile; the next pull writes a good one.
    }
}

QCoro::Task<> AccountProvider::_loadConfig()
{
    _configEtag = _preference(kConfigEtagKey);
    const std::optional<QString> cached = _preference(kConfigCacheKey);
    try {
        if (!cached)
            throw FormatError(QStringLiteral("no cached config"));
        const QString plain = co_await _protection.unprotect(*cached);
        _config = JsonReader::parseObject(plain);
    } catch (const std::exception &) {
        // A tag without its config would turn every fetch into a 304 that
        // brings nothing: the first fetch must be unconditional.
        _config.reset();
        _configEtag.reset();
    }
}

void AccountProvider::_loadLocationSelection()
{
    const std::optional<QString> stored = _preference(kLocationSelectionKey);
    if (!stored)
        return;
    try {
        _locationSelection = LocationSelection::fromJson(JsonReader::parseObject(*stored));
    } catch (const std::exception &) {
        _locationSelection = {};
    }
}

QCoro::Task<> AccountProvider::_preloadLocations()
{
    try {
        QCoro::Task<QList<LocationCountry>> loading = ensureLocations();
        co_await std::move(loading);
    } catch (const std::exception &) {
        // The locations view loads again when it is opened.
    }
}

// ---- Session layer ----

QCoro::Task<std::optional<Session>> AccountProvider::_readStoredSession()
{
    QCoro::Task<std::optional<Session>> reading = _copies.read();
    co_return co_await std::move(reading);
}

QCoro::Task<bool> AccountProvider::_tryStoreSession(Session session)
{
    const QPointer<AccountProvider> self(this);
    const quint64 generation = _session.generation();
    SessionCopies::StillWanted stillWanted = [self, generation] {
        return self && self->_session.generation() == generation;
    };
    QCoro::Task<bool> storing = _copies.tryStore(std::move(session), std::move(stillWanted));
    co_return co_await std::move(storing);
}

QCoro::Task<> AccountProvider::_clearSessionLocal()
{
    _session.forget();
    _me.reset();
    _config.reset();
    _configEtag.reset();
    _configAttempted = false;
    _locationSelection = {};
    _locations.reset();
    _catalogLoad = SingleFlight<QList<LocationCountry>>();
    ++_catalogGeneration;
    QCoro::Task<> clearing = _copies.clear({QString::fromLatin1(kMeCacheKey),
                                            QString::fromLatin1(kConfigCacheKey),
                                            QString::fromLatin1(kConfigEtagKey),
                                            QString::fromLatin1(kLocationSelectionKey)});
    co_await std::move(clearing);
}

bool AccountProvider::_authRejectionIsGenuine()
{
    try {
        return _bridge.getConnectionState() != reconnectingState;
    } catch (const std::exception &) {
        return true;
    }
}

QString AccountProvider::_classifyTransportError(const std::exception &error,
                                                 const QString &operationName)
{
    Log::line(QStringLiteral("[account] %1 failed: %2").arg(operationName, textOf(error)));
    if (dynamic_cast<const ApiException *>(&error))
        return QStringLiteral("server_error");
    if (dynamic_cast<const TransportError *>(&error))
        return QStringLiteral("network_error");
    if (dynamic_cast<const FormatError *>(&error)
        || dynamic_cast<const nlohmann::json::parse_error *>(&error))
        return QStringLiteral("server_error");
    return QStringLiteral("unexpected_error");
}

// ---- Server ----

QString AccountProvider::webOrigin() const
{
    QString origin = _serverUrl.value_or(_defaultServerUrl);
    if (origin.endsWith(apiSuffix, Qt::CaseSensitive))
        origin.chop(apiSuffix.size());
    return origin;
}

QCoro::Task<> AccountProvider::setServerUrl()
{
    const QString buildDefault = _defaultServerUrl.trimmed();
    if (buildDefault == _serverUrl)
        co_return;
    QCoro::Task<> clearing = _clearSessionLocal();
    co_await std::move(clearing);
    _serverUrl = buildDefault;
    _setService(buildDefault);
    _setPreference(kServerUrlKey, buildDefault);
    emit changed();
}

void AccountProvider::_setService(const QString &url)
{
    if (url.isEmpty()) {
        _session.setService(nullptr);
        return;
    }
    auto client = std::make_shared<UserAgentClient>(_userAgent, _requestHeadLimit);
    _session.setService(std::make_shared<AccountService>(url, std::move(client)));
}

// ---- Profile ----

QCoro::Task<> AccountProvider::_pullMe()
{
    const std::shared_ptr<AccountService> service = this->service();
    if (!service || !signedIn())
        co_return;
    // Started without waiting: the model may be gone when the answer comes.
    const QPointer<AccountProvider> self(this);
    const quint64 generation = _session.generation();
    bool rejected = false;
    try {
        Operation<MeResponse> getMe = [service](QString token) { return service->getMe(token); };
        QCoro::Task<MeResponse> pulling = _withAccess<MeResponse>(std::move(getMe));
        const MeResponse me = co_await std::move(pulling);
        if (!self || _session.generation() != generation)
            co_return;
        _me = me;
        _setPreference(kMeCacheKey, jsonText(me.toCacheJson()));
        emit changed();
    } catch (const AuthException &) {
        rejected = true;
    } catch (const std::exception &) {
        // The cached profile stays.
    }
    // Only the session this pull began with may be cleared by its rejection.
    if (rejected && self && _session.generation() == generation && _authRejectionIsGenuine()) {
        QCoro::Task<> clearing = _clearSessionLocal();
        co_await std::move(clearing);
    }
}

QVariantMap AccountProvider::meMap() const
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

// ---- Preferences ----

std::optional<QString> AccountProvider::_preference(const char *key) const
{
    try {
        return _preferences.text(QString::fromLatin1(key));
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("AccountProvider: reading %1 failed: %2")
                      .arg(QString::fromLatin1(key), QString::fromUtf8(error.what())));
        return std::nullopt;
    }
}

void AccountProvider::_setPreference(const char *key, const QString &value)
{
    try {
        _preferences.setText(QString::fromLatin1(key), value);
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("AccountProvider: writing %1 failed: %2")
                      .arg(QString::fromLatin1(key), QString::fromUtf8(error.what())));
    }
}

void AccountProvider::_removePreference(const char *key)
{
    try {
        _preferences.remove(QString::fromLatin1(key));
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("AccountProvider: removing %1 failed: %2")
                      .arg(QString::fromLatin1(key), QString::fromUtf8(error.what())));
    }
}
