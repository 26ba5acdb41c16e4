/*
 * Fetches the account's config, keeps it in memory and in a protected cache, and hands its policy
 * part to the engine; the location choice, the location catalog and the saving of the policy
 * overlay are handled here too. _refreshConfig passes a new config to _applyConfig and a refused
 * sign-in to _onConfigRejected, and otherwise only marks the attempt. Config refreshes and catalog
 * loads note a generation before they wait and compare it afterwards, so a late answer is dropped.
 * The tag must never describe a config other than the one held.
 */
#include "account/account_provider.h"

#include "account/account_service.h"
#include "account/state_error.h"
#include "engine/korvex_bridge.h"
#include "platform/data_protection.h"
#include "util/log.h"

namespace {

ConfigQuery queryOf(const LocationSelection &selection)
{
    // The values go in by position, the chosen location first and the entry location second, so
    // this order must match the fields of ConfigQuery.
    return ConfigQuery{selection.countryText(),      selection.cityText(),
                       selection.serverText(),       selection.entryCountryText(),
                       selection.entryCityText(),    selection.entryServerText()};
}

// The account's switch for the routing policy; a value of another kind is
// taken as not given rather than failing the whole config.
bool policyDisabledOf(const JsonReader::Json &config)
{
    const auto it = config.find("policy_disabled");
    // The kind is checked first because get<bool>() throws on a mismatch: true gives true, while a
    // missing key, null or the text "true" gives false.
    return it != config.end() && it->is_boolean() && it->get<bool>();
}

// A missing overlay, or one that is not an array, becomes an empty array, so the engine is handed
// "[]" and not "null".
JsonReader::Json policyOverlayOf(const JsonReader::Json &config)
{
    const auto it = config.find("policy_overlay");
    if (it == config.end() || !it->is_array())
        return JsonReader::Json::array();
    return *it;
}

} // namespace

QCoro::Task<> AccountProvider::refreshConfig()
{
    QCoro::Task<bool> refreshing = _refreshConfig();
    co_await std::move(refreshing);
}

// Returns false without a service or session, after a failure, or when the session changed during
// the wait.
QCoro::Task<bool> AccountProvider::_refreshConfig()
{
    const std::shared_ptr<AccountService> service = this->service();
    if (!service || !signedIn()) {
        _markAttempted();
        co_return false;
    }
    // Often started without waiting (the binder, a new selection): the model
    // may be gone when the answer comes.
    const QPointer<AccountProvider> self(this);
    const quint64 generation = _session.generation();
    std::optional<ClientConfigBlob> answer;
    bool rejected = false;
    try {
        // Query and tag are copied now, so a later selection does not alter a request under way;
        // the shared pointer keeps the service alive with the operation.
        Operation<ClientConfigBlob> fetch = [service, query = queryOf(_locationSelection),
                                             tag = _configEtag](QString token) {
            return service->getConfig(token, query, tag);
        };
        QCoro::Task<ClientConfigBlob> fetching = _withAccess<ClientConfigBlob>(std::move(fetch));
        answer = co_await std::move(fetching);
    } catch (const AuthException &) {
        // Only noted here, since co_await is not allowed inside a catch handler. Handling it after
        // the generation check also keeps a late refusal from ending a newer session.
        rejected = true;
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[account] config refresh failed: %1")
                      .arg(QString::fromUtf8(error.what())));
    }
    // Signed out, or into another account, while the answer was on its way.
    if (!self || _session.generation() != generation)
        co_return false;
    if (rejected) {
        QCoro::Task<> handling = _onConfigRejected();
        co_await std::move(handling);
    } else if (answer && answer->config) {
        QCoro::Task<> applying = _applyConfig(*answer->config, answer->entityTag, generation);
        co_await std::move(applying);
    } else {
        // Reached after a failure or an answer without a config; the config and tag in hand stay
        // as they are.
        _markAttempted();
    }
    // A 304 is an answer too: the config held is the current one.
    co_return answer.has_value();
}

// Waits for the protection first and commits afterwards without suspending, so the config and its
// tag change together. The generation is the one read before the fetch, so a session change during
// either wait stops the commit.
QCoro::Task<> AccountProvider::_applyConfig(Json config, std::optional<QString> entityTag,
                                            quint64 generation)
{
    const QPointer<AccountProvider> self(this);
    std::optional<QString> protectedConfig;
    try {
        // Named first: g++ 12 destroys a temporary made inside co_await twice.
        const QString plain = QString::fromStdString(config.dump());
        QCoro::Task<QString> protecting = _protection.protect(plain);
        protectedConfig = co_await std::move(protecting);
    } catch (const std::exception &error) {
        // Only the stored copy is lost: the config is still used in memory, and _storeConfigCache
        // removes the old pair.
        Log::line(QStringLiteral("[account] config cache not written: %1")
                      .arg(QString::fromUtf8(error.what())));
    }
    if (!self || _session.generation() != generation)
        co_return;
    _config = std::move(config);
    _configEtag = std::move(entityTag);
    // Read from _config because the parameter has been moved from.
    _handPolicyOverlayToEngine(policyDisabledOf(*_config), policyOverlayOf(*_config));
    _storeConfigCache(protectedConfig);
    _configAttempted = true;
    emit changed();
}

void AccountProvider::_storeConfigCache(const std::optional<QString> &protectedConfig)
{
    // The tag and the cache are kept as a pair: a tag stored beside an older
    // config would make the server confirm a config this client does not
    // hold.
    if (!protectedConfig) {
        _removePreference(kConfigEtagKey);
        _removePreference(kConfigCacheKey);
        return;
    }
    // A config that came without a tag is still cached, but the previous tag has to go.
    if (_configEtag)
        _setPreference(kConfigEtagKey, *_configEtag);
    else
        _removePreference(kConfigEtagKey);
    _setPreference(kConfigCacheKey, *protectedConfig);
}

void AccountProvider::_handPolicyOverlayToEngine(bool disabled, const Json &overlay)
{
    // dump() is inside the try as well, since it throws on invalid UTF-8. Nothing escapes, so
    // _applyConfig goes on to store the cache.
    try {
        _bridge.setUserPolicyOverlay(disabled, QString::fromStdString(overlay.dump()));
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[account] policy overlay not handed to the engine: %1")
                      .arg(QString::fromUtf8(error.what())));
    }
}

QCoro::Task<> AccountProvider::_onConfigRejected()
{
    // A refusal that is not genuine leaves the session in place and counts only as an attempt.
    if (!_authRejectionIsGenuine()) {
        _markAttempted();
        co_return;
    }
    const QPointer<AccountProvider> self(this);
    QCoro::Task<> clearing = _clearSessionLocal();
    co_await std::move(clearing);
    if (self)
        emit changed();
}

// Emits changed() on the first attempt only, so repeated failures do not notify again.
void AccountProvider::_markAttempted()
{
    if (_configAttempted)
        return;
    _configAttempted = true;
    emit changed();
}

// Emits nothing; that is left to the caller.
void AccountProvider::_resetConfigCache()
{
    _config.reset();
    _configEtag.reset();
    _removePreference(kConfigCacheKey);
    _removePreference(kConfigEtagKey);
}

void AccountProvider::setLocationSelection(LocationSelection selection)
{
    _locationSelection = std::move(selection);
    if (_locationSelection.isEmpty())
        _removePreference(kLocationSelectionKey);
    else
        _setPreference(kLocationSelectionKey,
                       QString::fromStdString(_locationSelection.toJson().dump()));
    // The next fetch must be unconditional: the tag belongs to the old choice.
    _configEtag.reset();
    _removePreference(kConfigEtagKey);
    emit changed();
    // Not awaited: a QCoro task starts at once and runs on after this returns. When signed out,
    // the choice is just kept for a later refresh.
    if (signedIn())
        refreshConfig();
}

void AccountProvider::setLocationSelection(const QVariantMap &selection)
{
    setLocationSelection(LocationSelection::fromVariantMap(selection));
}

// ---- Locations ----

QCoro::Task<QList<LocationCountry>> AccountProvider::ensureLocations(bool force)
{
    // A copy: QCoro moves from an lvalue handed to co_return, which would
    // empty the cache.
    if (!force && _locations)
        co_return QList<LocationCountry>(*_locations);
    const std::shared_ptr<AccountService> service = this->service();
    // The empty list is not cached, so a call made once there is a service still loads.
    if (!service)
        co_return QList<LocationCountry>();
    SingleFlight<QList<LocationCountry>>::Work load = [self = QPointer(this), service,
                                                       generation = _catalogGeneration] {
        return _loadCatalog(self, service, generation);
    };
    co_return co_await _catalogLoad.run(std::move(load));
}

// Reaches the provider only through self, which may be null after the wait. A load begun at
// generation 3 that ends at 4 returns its catalog without storing it. A failure passes to the
// caller and leaves _locations unchanged.
QCoro::Task<QList<LocationCountry>> AccountProvider::_loadCatalog(
    QPointer<AccountProvider> self, std::shared_ptr<AccountService> service, quint64 generation)
{
    QCoro::Task<QList<LocationCountry>> fetching = service->getLocations();
    QList<LocationCountry> catalog = co_await std::move(fetching);
    // A sign-out meanwhile dropped this load: the answer goes to its callers
    // only.
    if (self && self->_catalogGeneration == generation) {
        self->_locations = catalog;
        emit self->changed();
    }
    co_return catalog;
}

// Compares hosts exactly and returns the first match. An empty result can also mean that the
// catalog has not been loaded yet.
std::optional<LocationPath> AccountProvider::lookupLocationPathByHost(const QString &host) const
{
    if (!_locations)
        return std::nullopt;
    for (const LocationCountry &country : *_locations) {
        for (const LocationCity &city : country.cities) {
            for (const LocationServer &server : city.servers) {
                if (server.host == host)
                    return LocationPath{country, city, server};
            }
        }
    }
    return std::nullopt;
}

// ---- Policy ----

QCoro::Task<> AccountProvider::savePolicyOverlay(Json overlay)
{
    // The update sends the switch, overlay and override profile together, so the current policy is
    // read first and its other two values are sent back. Missing ones become false and an empty
    // string. The engine gets the overlay only after the server took it; a failure before that
    // reaches the caller.
    _requireService();
    const std::shared_ptr<AccountService> service = this->service();
    Operation<Json> read = [service](QString token) { return service->getPolicy(token); };
    QCoro::Task<Json> reading = _withAccess<Json>(std::move(read));
    const Json policy = co_await std::move(reading);
    const JsonReader current(policy);
    const QString overrideProfile = current.string("override_profile", QString());
    const bool disabled = current.boolean("disabled", false);
    Operation<void> update = [service, disabled, overlay, overrideProfile](QString token) {
        return service->updatePolicy(token, disabled, overlay, overrideProfile);
    };
    QCoro::Task<> updating = _withAccess<void>(std::move(update));
    co_await std::move(updating);
    _handPolicyOverlayToEngine(disabled, overlay);
}
