#pragma once

#include "engine/tunnel_config.h"

#include <QCoroTask>
#include <QString>

#include <chrono>

class KorvexBridge;

// One latency probe of a server through the engine, with a time limit. The
// saved list measures its configurations with it and the locations view its
// catalog servers, so both read a failure, a time-out and an engine that
// raised the same way.
class LatencyProbe
{
public:
    // What the engine needs to reach a server; the catalog knows only a host.
    struct Target
    {
        QString server;
        QString sni;
        QString fingerprint;
        QString transport;
        QString psk;

        static Target of(const TunnelConfig &config);
        static Target host(const QString &address);
    };

    static constexpr int failed = -1;

    // The bridge must outlive every probe started.
    LatencyProbe(KorvexBridge &bridge, std::chrono::milliseconds limit);

    std::chrono::milliseconds limit() const { return _limit; }

    // The round trip in ms, or `failed` when the engine reported an error, a
    // negative latency or raised, or the probe ran past the limit (it then
    // finishes on its own, unheard). Never raises.
    QCoro::Task<int> measure(Target target) const;

private:
    KorvexBridge *_bridge;
    std::chrono::milliseconds _limit;
};
