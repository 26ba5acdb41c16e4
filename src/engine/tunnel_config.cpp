/*
 * Converts a tunnel configuration to and from its JSON map and lays the current settings over it.
 * fromMap() builds a configuration from a stored map, copyWith() returns an adjusted copy, and
 * toJson() serialises what toMap() writes. Both directions spell the same key names by hand, so a
 * key renamed on one side only would silently fall back to its default when read.
 */
#include "engine/tunnel_config.h"

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

nlohmann::ordered_json textArray(const QStringList &items)
{
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    auto array = nlohmann::ordered_json::array();
    for (const QString &item : items)
        array.push_back(utf8(item));
    return array;
}

} // namespace

nlohmann::ordered_json TunnelConfig::toMap() const
{
    // An ordered_json object keeps its insertion order, so the order of the assignments below is
    // the order of the keys in the output.
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    map["server"] = utf8(server);
    map["transport"] = utf8(transport);
    map["sni"] = utf8(sni);
    map["fingerprint"] = utf8(fingerprint);
    map["user_id"] = utf8(userId);
    map["psk"] = utf8(psk);
    map["listen"] = utf8(listen);
    map["rotation_threshold_kb"] = rotationThresholdKb;
    map["traffic_profile"] = utf8(trafficProfile);
    map["dns_upstream"] = utf8(dnsUpstream);
    map["disable_ipv6"] = disableIpv6;
    map["system_kill_switch"] = systemKillSwitch;
    map["dns_listen"] = utf8(dnsListen);
    map["split_tunnel_mode"] = utf8(splitTunnelMode);
    map["split_tunnel_cidrs"] = textArray(splitTunnelCidrs);
    map["split_tunnel_domains"] = textArray(splitTunnelDomains);
    map["kill_switch"] = killSwitch;
    // The key is left out when there is no override; reading such a map back gives the empty
    // default, so the round trip still holds.
    if (!tlsFingerprintOverride.isEmpty())
        map["tls_fingerprint_override"] = utf8(tlsFingerprintOverride);
    // The engine checks the clock against the built-in account server, never
    // a server the user pointed the client at.
    map["skew_check_url"] = BuildConfig::defaultServerUrl;
    return map;
}

QString TunnelConfig::toJson() const
{
    return QString::fromStdString(toMap().dump());
}

TunnelConfig TunnelConfig::fromMap(const nlohmann::ordered_json &map)
{
    const JsonReader in(map);
    // A default-constructed instance supplies the fallbacks, which keeps the member initialisers
    // as their one source.
    const TunnelConfig defaults;
    TunnelConfig config;
    config.server = in.string("server", defaults.server);
    config.transport = in.string("transport", defaults.transport);
    config.sni = in.string("sni", defaults.sni);
    config.fingerprint = in.string("fingerprint", defaults.fingerprint);
    config.userId = in.string("user_id", defaults.userId);
    config.psk = in.string("psk", defaults.psk);
    config.listen = in.string("listen", defaults.listen);
    config.rotationThresholdKb = in.integer("rotation_threshold_kb", defaults.rotationThresholdKb);
    config.trafficProfile = in.string("traffic_profile", defaults.trafficProfile);
    config.dnsUpstream = in.string("dns_upstream", defaults.dnsUpstream);
    config.disableIpv6 = in.boolean("disable_ipv6", defaults.disableIpv6);
    config.systemKillSwitch = in.boolean("system_kill_switch", defaults.systemKillSwitch);
    config.dnsListen = in.string("dns_listen", defaults.dnsListen);
    config.splitTunnelMode = in.string("split_tunnel_mode", defaults.splitTunnelMode);
    config.splitTunnelCidrs = in.stringList("split_tunnel_cidrs");
    config.splitTunnelDomains = in.stringList("split_tunnel_domains");
    config.killSwitch = in.boolean("kill_switch", defaults.killSwitch);
    config.tlsFingerprintOverride =
        in.string("tls_fingerprint_override", defaults.tlsFingerprintOverride);
    return config;
}

TunnelConfig TunnelConfig::copyWith(const TunnelConfigOverrides &overrides) const
{
    TunnelConfig copy = *this;
    copy.disableIpv6 = *overrides.disableIpv6;
    copy.dnsUpstream = *overrides.dnsUpstream;
    copy.killSwitch = *overrides.killSwitch;
    copy.systemKillSwitch = *overrides.systemKillSwitch;
    // An empty value also replaces the saved one, and toMap() then drops the key.
    copy.tlsFingerprintOverride = *overrides.tlsFingerprintOverride;
    // Only an absent optional keeps the configuration's own value. A present but empty list counts
    // as a choice: a saved list of two domains overlaid with an empty one ends up empty.
    copy.splitTunnelMode = overrides.splitTunnelMode.value_or(splitTunnelMode);
    copy.splitTunnelCidrs = overrides.splitTunnelCidrs.value_or(splitTunnelCidrs);
    copy.splitTunnelDomains = overrides.splitTunnelDomains.value_or(splitTunnelDomains);
    return copy;
}
