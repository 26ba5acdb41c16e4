#pragma once

#include "engine/tunnel_config.h"

#include <QString>

#include <optional>

class PreferenceStore;

// What older versions of the client stored in other forms, carried over at
// load: the one server of the setup before saved lists, and the DNS upstream
// a configuration carried before it became a setting of its own.
class TunnelMigrations
{
public:
    // The legacy keys of the single-server setup.
    static inline const QString serverKey = QStringLiteral("server");

    explicit TunnelMigrations(PreferenceStore &prefs);

    // The single server as a configuration, when one was stored.
    std::optional<TunnelConfig> singleServer() const;
    // The upstream of `source` when no DNS setting is stored yet and it is
    // not the default; it is stored under `dnsKey` before it is returned.
    std::optional<QString> dnsUpstream(const std::optional<TunnelConfig> &source,
                                       const QString &dnsKey, const QString &defaultUpstream);

private:
    PreferenceStore &_prefs;
};
