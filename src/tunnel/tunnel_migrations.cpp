/*
 * Reads older preference entries and returns them in today's form. Reading the single server
 * leaves the store as it is, while taking over the DNS upstream also writes it.
 */
#include "tunnel/tunnel_migrations.h"

#include "platform/preference_store.h"

TunnelMigrations::TunnelMigrations(PreferenceStore &prefs)
    : _prefs(prefs)
{
}

std::optional<TunnelConfig> TunnelMigrations::singleServer() const
{
    // A missing entry and an empty one both mean no server.
    const QString server = _prefs.text(serverKey).value_or(QString());
    if (server.isEmpty())
        return std::nullopt;
    TunnelConfig config;
    config.server = server;
    config.transport = QStringLiteral("tls");
    // Without a stored value the default that TunnelConfig starts with stays.
    config.sni = _prefs.text(QStringLiteral("sni")).value_or(config.sni);
    config.fingerprint = _prefs.text(QStringLiteral("fingerprint")).value_or(config.fingerprint);
    config.userId = _prefs.text(QStringLiteral("user_id")).value_or(QString());
    config.psk = _prefs.text(QStringLiteral("psk")).value_or(QString());
    config.listen = _prefs.text(QStringLiteral("listen")).value_or(QStringLiteral("127.0.0.1:1080"));
    config.rotationThresholdKb = _prefs.integer(QStringLiteral("rotation_threshold_kb")).value_or(64);
    config.trafficProfile =
        _prefs.text(QStringLiteral("traffic_profile")).value_or(config.trafficProfile);
    return config;
}

std::optional<QString> TunnelMigrations::dnsUpstream(const std::optional<TunnelConfig> &source,
                                                     const QString &dnsKey,
                                                     const QString &defaultUpstream)
{
    // Only the key's presence counts, so even a stored empty text blocks the takeover.
    if (!source || _prefs.contains(dnsKey))
        return std::nullopt;
    if (source->dnsUpstream.isEmpty() || source->dnsUpstream == defaultUpstream)
        return std::nullopt;
    // Once written, the key makes a later call return nothing.
    _prefs.setText(dnsKey, source->dnsUpstream);
    return source->dnsUpstream;
}
