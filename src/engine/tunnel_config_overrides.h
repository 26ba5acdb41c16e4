#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The user's current tunnel settings, laid over a configuration just before
// a start (TunnelConfig::copyWith). A value left empty keeps the
// configuration's own.
struct TunnelConfigOverrides
{
    std::optional<bool> disableIpv6 = std::nullopt;
    std::optional<QString> dnsUpstream = std::nullopt;
    std::optional<bool> killSwitch = std::nullopt;
    std::optional<bool> systemKillSwitch = std::nullopt;
    std::optional<QString> tlsFingerprintOverride = std::nullopt;
    std::optional<QString> splitTunnelMode = std::nullopt;
    std::optional<QStringList> splitTunnelCidrs = std::nullopt;
    std::optional<QStringList> splitTunnelDomains = std::nullopt;
};
