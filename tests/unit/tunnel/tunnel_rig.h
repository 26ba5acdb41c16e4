#pragma once

#include "gated_engine.h"
#include "tunnel_fakes.h"

#include "engine/korvex_bridge.h"
#include "support/await_task.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "tunnel/split_tunnel_provider.h"
#include "tunnel/tunnel_provider.h"

#include <QList>
#include <QObject>

#include <chrono>
#include <list>
#include <memory>

using namespace std::chrono_literals;

// One tunnel model over a held-call fake engine, in-memory stores, a fake
// clock and a scripted resolver, with a record of every state it passed.
struct TunnelRig
{
    static TunnelProvider::Timing quickTiming()
    {
        TunnelProvider::Timing timing;
        timing.statsInterval = 5ms;
        timing.probeInterval = 5ms;
        // Only the tests about it shorten the start limit; the latency
        // probes after a load stay out of the way.
        timing.pingDelay = 1h;
        return timing;
    }

    explicit TunnelRig(TunnelProvider::Timing timing = quickTiming())
        : timing(timing)
    {
        build();
    }

    // The model goes first; the engine stays, as the process-wide engine of
    // the client does: detached engine calls may still be running.
    ~TunnelRig() { tunnel.reset(); }

    // A fresh model on the same stores, as after a restart.
    void build()
    {
        tunnel.reset();
        split = std::make_unique<SplitTunnelProvider>(prefs);
        tunnel = std::make_unique<TunnelProvider>(
            bridge, prefs, protection, TunnelProvider::Seams{&clock, &resolver, timing});
        tunnel->setSplitTunnelProvider(split.get());
        states.clear();
        QObject::connect(tunnel.get(), &TunnelProvider::stateChanged, tunnel.get(),
                         [this] { states.append(tunnel->state()); });
    }

    static TunnelConfig config(const QString &server)
    {
        TunnelConfig config;
        config.server = server;
        config.sni = QStringLiteral("sni.") + server.section(QLatin1Char(':'), 0, 0);
        config.userId = QStringLiteral("user-") + server;
        config.psk = QStringLiteral("PSK-SECRET-") + server.section(QLatin1Char(':'), 0, 0);
        return config;
    }

    void addServers(const QStringList &servers)
    {
        for (const QString &server : servers)
            awaitTask(tunnel->addConfig(config(server)).task());
    }

    void run(const AsyncOperation &operation) { awaitTask(operation.task()); }

    struct LastingEngine
    {
        GatedEngine engine;
        KorvexBridge bridge{engine};
    };
    static LastingEngine &lastingEngine()
    {
        static std::list<LastingEngine> engines;
        return engines.emplace_back();
    }

    LastingEngine &lasting = lastingEngine();
    GatedEngine &engine = lasting.engine;
    KorvexBridge &bridge = lasting.bridge;
    MemoryPreferenceStore prefs;
    MemoryDataProtection protection;
    FakeClock clock;
    ScriptedResolver resolver;
    TunnelProvider::Timing timing;
    std::unique_ptr<SplitTunnelProvider> split;
    std::unique_ptr<TunnelProvider> tunnel;
    QList<TunnelState::Value> states;
};
