/*
 * Keeps a JSON config and its entity tag in step between server, memory and preferences. load()
 * restores the pair, refresh() asks the service through the session with the held tag, and
 * _apply() protects, adopts and stores a new config and passes its policy part to the engine. The
 * session's generation is compared after the fetch and again after the protection, so an answer to
 * an ended session is not adopted.
 */
#include "account/client_config.h"

#include "account/account_preferences.h"
#include "account/account_service.h"
#include "account/account_session.h"
#include "account/auth_exception.h"
#include "account/client_config_blob.h"
#include "engine/korvex_bridge.h"
#include "platform/data_protection.h"
#include "util/format_error.h"
#include "util/log.h"

#include <QPointer>

namespace {

// The account's switch for the routing policy; a value of another kind is
// taken as not given rather than failing the whole config.
bool policyDisabledOf(const JsonReader::Json &config)
{
    const auto it = config.find("policy_disabled");
    // The type is tested first because get<bool>() throws on another kind: a missing key, null or
    // the text "true" all give false.
    return it != config.end() && it->is_boolean() && it->get<bool>();
}

JsonReader::Json policyOverlayOf(const JsonReader::Json &config)
{
    const auto it = config.find("policy_overlay");
    if (it == config.end() || !it->is_array())
        return JsonReader::Json::array();
    return *it;
}

} // namespace

ClientConfig::ClientConfig(AccountPreferences &preferences, DataProtection &protection,
                           KorvexBridge &bridge, AccountSession &session, QObject *parent)
    : QObject(parent)
    , _preferences(preferences)
    , _protection(protection)
    , _bridge(bridge)
    , _session(session)
{
}

QCoro::Task<> ClientConfig::load()
{
    _etag = _preferences.text(kEtagKey);
    const std::optional<QString> cached = _preferences.text(kCacheKey);
    try {
        // A missing cache takes the same way out as one that cannot be unprotected or parsed:
        // config and tag are both dropped.
        if (!cached)
            throw FormatError(QStringLiteral("no cached config"));
        const QString plain = co_await _protection.unprotect(*cached);
        _config = JsonReader::parseObject(plain);
    } catch (const std::exception &) {
        // A tag without its config would turn every fetch into a 304 that
        // brings nothing.
        _config.reset();
        _etag.reset();
    }
}

QCoro::Task<ClientConfig::Outcome> ClientConfig::refresh(ConfigQuery query)
{
    const std::shared_ptr<AccountService> service = _session.service();
    if (!service || !_session.current()) {
        // Counts as an attempt even with nobody to ask, so attempted() turns true.
        markAttempted();
        co_return Outcome::Unanswered;
    }
    // Often started without waiting (the binder, a new selection): the
    // account may be gone when the answer comes.
    const QPointer<ClientConfig> self(this);
    const quint64 generation = _session.generation();
    std::optional<ClientConfigBlob> answer;
    bool rejected = false;
    try {
        // The lambda holds its own service, query and tag because withAccess() may run it twice:
        // after a 401 the second try sends the same request with a fresh token.
        AccountSession::Operation<ClientConfigBlob> fetch = [service, query = std::move(query),
                                                             tag = _etag](QString token) {
            return service->getConfig(token, query, tag);
        };
        QCoro::Task<ClientConfigBlob> fetching =
            _session.withAccess<ClientConfigBlob>(std::move(fetch));
        answer = co_await std::move(fetching);
    } catch (const AuthException &) {
        // Only an AuthException counts as a rejection. An ApiException, even a 401 on the second
        // try, goes to the handler below and ends as Unanswered.
        rejected = true;
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[account] config refresh failed: %1")
                      .arg(QString::fromUtf8(error.what())));
    }
    // `self` is tested first, as _session is a member. This also comes before the rejection, so
    // that one meant for an old session is not reported against a new one.
    if (!self || _session.generation() != generation)
        co_return Outcome::Outdated;
    if (rejected)
        co_return Outcome::Rejected;
    if (answer && answer->config) {
        QCoro::Task<> applying = _apply(*answer->config, answer->entityTag, generation);
        co_await std::move(applying);
    } else {
        markAttempted();
    }
    // A 304 is an answer too: the config held is the current one.
    co_return answer ? Outcome::Answered : Outcome::Unanswered;
}

QCoro::Task<> ClientConfig::_apply(Json config, std::optional<QString> entityTag,
                                   quint64 generation)
{
    const QPointer<ClientConfig> self(this);
    std::optional<QString> protectedConfig;
    try {
        // Named first: g++ 12 destroys a temporary made inside co_await twice.
        const QString plain = QString::fromStdString(config.dump());
        QCoro::Task<QString> protecting = _protection.protect(plain);
        protectedConfig = co_await std::move(protecting);
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[account] config cache not written: %1")
                      .arg(QString::fromUtf8(error.what())));
    }
    // The session may have ended while the text was being protected. Nothing held has been changed
    // up to here, so leaving is enough.
    if (!self || _session.generation() != generation)
        co_return;
    _config = std::move(config);
    _etag = std::move(entityTag);
    handPolicyOverlayToEngine(policyDisabledOf(*_config), policyOverlayOf(*_config));
    _storeCache(protectedConfig);
    // Set directly, not through markAttempted(), which stays silent from the second attempt on; a
    // new config has to be announced each time.
    _attempted = true;
    emit changed();
}

void ClientConfig::_storeCache(const std::optional<QString> &protectedConfig)
{
    // Protection failed, so the new config lives in memory only. The stored pair belongs to an
    // older one and goes; the next load() finds nothing and drops the tag.
    if (!protectedConfig) {
        _preferences.remove(kEtagKey);
        _preferences.remove(kCacheKey);
        return;
    }
    // An answer without a tag must also remove the stored one, or the old tag would sit beside the
    // new config.
    if (_etag)
        _preferences.setText(kEtagKey, *_etag);
    else
        _preferences.remove(kEtagKey);
    _preferences.setText(kCacheKey, *protectedConfig);
}

void ClientConfig::handPolicyOverlayToEngine(bool disabled, const Json &overlay)
{
    // A failure ends here, so that _apply() still stores and announces the config.
    try {
        _bridge.setUserPolicyOverlay(disabled, QString::fromStdString(overlay.dump()));
    } catch (const std::exception &error) {
        Log::line(QStringLiteral("[account] policy overlay not handed to the engine: %1")
                      .arg(QString::fromUtf8(error.what())));
    }
}

void ClientConfig::markAttempted()
{
    if (_attempted)
        return;
    _attempted = true;
    emit changed();
}

// The config stays held and cached; without a tag to confirm, the next fetch has to bring a full
// one.
void ClientConfig::forgetTag()
{
    _etag.reset();
    _preferences.remove(kEtagKey);
}

void ClientConfig::resetCache()
{
    _config.reset();
    _etag.reset();
    _preferences.remove(kCacheKey);
    _preferences.remove(kEtagKey);
}

// With the attempt cleared, the next markAttempted() emits changed() again.
void ClientConfig::forget()
{
    _config.reset();
    _etag.reset();
    _attempted = false;
}
