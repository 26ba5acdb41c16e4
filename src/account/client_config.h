#pragma once

#include "account/config_query.h"
#include "util/json_reader.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <optional>

class AccountPreferences;
class AccountSession;
class DataProtection;
class KorvexBridge;

// The account's client config (its servers with their pre-shared key, and
// the routing policy switch) with the entity tag that makes a repeated fetch
// cheap. Config and tag are cached as a pair, the config only protected: a
// tag kept beside an older config would make the server confirm a config
// this client does not hold.
class ClientConfig : public QObject
{
    Q_OBJECT

public:
    using Json = JsonReader::Json;

    static constexpr const char *kCacheKey = "korvex.account.config_cache";
    static constexpr const char *kEtagKey = "korvex.account.config_etag";

    enum class Outcome {
        // The server gave a config or confirmed the one held.
        Answered,
        // No answer (no session, a failure): the held config stays.
        Unanswered,
        // The server turned the session down: the caller decides whether
        // that ends it.
        Rejected,
        // The session ended or changed while the answer was on its way.
        Outdated,
    };

    // All must outlive this object.
    ClientConfig(AccountPreferences &preferences, DataProtection &protection,
                 KorvexBridge &bridge, AccountSession &session, QObject *parent = nullptr);

    const std::optional<Json> &config() const { return _config; }
    const std::optional<QString> &etag() const { return _etag; }
    // A fetch has ended since the start or the last sign-out.
    bool attempted() const { return _attempted; }

    // The cached pair; a tag without its config is dropped, so that the first
    // fetch is unconditional.
    QCoro::Task<> load();
    QCoro::Task<Outcome> refresh(ConfigQuery query);
    void markAttempted();
    // The next fetch asks without the tag (it belongs to another choice of
    // location).
    void forgetTag();
    // A new session starts from nothing.
    void resetCache();
    // Drops everything in memory without notice (the caller deletes the
    // cache with the session's copies and announces the end).
    void forget();

    void handPolicyOverlayToEngine(bool disabled, const Json &overlay);

signals:
    // After the config, its tag with it, or the attempt changed.
    void changed();

private:
    QCoro::Task<> _apply(Json config, std::optional<QString> entityTag, quint64 generation);
    void _storeCache(const std::optional<QString> &protectedConfig);

    AccountPreferences &_preferences;
    DataProtection &_protection;
    KorvexBridge &_bridge;
    AccountSession &_session;
    std::optional<Json> _config;
    std::optional<QString> _etag;
    bool _attempted = false;
};
