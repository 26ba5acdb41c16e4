#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Which traffic bypasses the tunnel's normal routing, and how. Copied into
// the engine's start request at every connection.
struct SplitTunnelRules
{
    static inline const QString defaultMode = QStringLiteral("exclude");

    // Sent as "split_tunnel_mode".
    QString mode = defaultMode;
    // Kept and stored, never sent to the engine: this host has no per-app
    // routing.
    QSet<QString> apps;
    // Address ranges, sent as "split_tunnel_cidrs".
    QStringList excludedIPs;
    // Domains, no duplicates, sent as "split_tunnel_domains".
    QStringList excludedDomains;

    bool operator==(const SplitTunnelRules &) const = default;
};
