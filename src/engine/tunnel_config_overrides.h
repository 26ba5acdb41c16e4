#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// A value that must be given: it has no default, so an aggregate holding one
// does not compile when the caller leaves it out.
template <typename T>
class Required
{
public:
    Required(T value) // NOLINT(google-explicit-constructor): reads as a plain field
        : _value(std::move(value))
    {
    }

    const T &operator*() const { return _value; }

private:
    T _value;
};

// The user's current tunnel settings, laid over a configuration just before
// a start (TunnelConfig::copyWith). The settings are required, so that a
// start can never keep a stale kill switch or fingerprint by omission; only
// the split values may be left out, and then the configuration keeps its own.
struct TunnelConfigOverrides
{
    Required<bool> disableIpv6;
    Required<QString> dnsUpstream;
    Required<bool> killSwitch;
    Required<bool> systemKillSwitch;
    Required<QString> tlsFingerprintOverride;
    std::optional<QString> splitTunnelMode = std::nullopt;
    std::optional<QStringList> splitTunnelCidrs = std::nullopt;
    std::optional<QStringList> splitTunnelDomains = std::nullopt;
};
