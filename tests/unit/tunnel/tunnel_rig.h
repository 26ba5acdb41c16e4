#pragma once

#include "gated_engine.h"
#include "tunnel_fakes.h"

#include "engine/korvex_bridge.h"
#include "support/await_task.h"
#include "support/memory_data_protection.h"
#include "support/memory_preference_store.h"
#include "tunnel/split_tunnel_provider.h"
#include "tunnel/tunnel_provider.h"

#include <QTest>
#include <QList>
#include <QObject>
#include <QTest>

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

    static QStringList serversOf(const QList<TunnelConfig> &configs)
    {
        QStringList servers;
        for (const TunnelConfig &config : configs)
            servers << config.server;
        return servers;
    }

    // Every setting away from its default, to see them all survive a restart.
    static void changeEverySetting(TunnelProvider &tunnel)
    {
        awaitTask(tunnel.setKillSwitch(true).task());
        awaitTask(tunnel.setSystemKillSwitch(true).task());
        awaitTask(tunnel.setDisableIPv6(false).task());
        awaitTask(tunnel.setDnsUpstream(QStringLiteral("9.9.9.9:53")).task());
        awaitTask(tunnel.setTlsFingerprintOverride(QStringLiteral("firefox_120")).task());
        tunnel.setDesktopVpnEnabled(false);
        awaitTask(tunnel.setAutoConnect(true).task());
    }

    static void checkEverySettingChanged(const TunnelProvider &tunnel)
    {
        QCOMPARE(tunnel.killSwitch(), true);
        QCOMPARE(tunnel.systemKillSwitch(), true);
        QCOMPARE(tunnel.disableIPv6(), false);
        QCOMPARE(tunnel.dnsUpstream(), QStringLiteral("9.9.9.9:53"));
        QCOMPARE(tunnel.tlsFingerprintOverride(), QStringLiteral("firefox_120"));
        QCOMPARE(tunnel.desktopVpnEnabled(), false);
        QCOMPARE(tunnel.autoConnect(), true);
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
    // Never destroyed: destroying one at exit would release the calls a test
    // left held, and their threads would then finish while the process tears
    // down the statics they use (heap corruption after the last test). Held
    // threads that stay blocked die with the process, as the client's do.
    static LastingEngine &lastingEngine()
    {
        static auto *const engines = new std::list<LastingEngine>;
        return engines->emplace_back();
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

// Waits until the condition holds, pumping events; false after the guard.
template <typename Condition>
bool eventually(Condition condition)
{
    return QTest::qWaitFor(condition, 10000);
}
