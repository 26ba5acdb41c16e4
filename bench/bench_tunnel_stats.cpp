// The per-second statistics path of a connected tunnel, on the UI thread:
// the engine query (the real development engine, through the client's own
// binding), the tick handler with its log line, and the notifications.
//
//   bench_tunnel_stats [ticks]
//
// The handler's log lines go to stdout; redirect it (tools/bench.sh does).

#include "engine/korvex_bridge.h"
#include "engine/korvex_ffi.h"
#include "engine/stats_stream.h"
#include "platform/data_protection.h"
#include "platform/preference_store.h"
#include "tunnel/tunnel_provider.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int defaultTicks = 20000;

// The statistics path touches no store; these only satisfy the model.
class NoPreferences final : public PreferenceStore
{
protected:
    std::optional<QString> _load(const QString &key) const override { return _values.value(key); }
    void _store(const QString &key, const QString &tagged) override { _values.insert(key, tagged); }
    void _erase(const QString &key) override { _values.remove(key); }

private:
    QHash<QString, std::optional<QString>> _values;
};

class NoProtection final : public DataProtection
{
public:
    QCoro::Task<QString> protect(QString plain) override { co_return plain; }
    QCoro::Task<QString> unprotect(QString stored) override { co_return stored; }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int ticks = argc > 1 ? QByteArray(argv[1]).toInt() : defaultTicks;
    QTemporaryDir home;
    qputenv("KORVEX_SIM_LOG_FILE", (home.path() + QStringLiteral("/engine.log")).toUtf8());

    KorvexFFI ffi;
    KorvexBridge bridge(ffi);
    NoPreferences prefs;
    NoProtection protection;
    TunnelProvider::Timing timing;
    // Back to back, so that the loop's own wait does not count.
    timing.statsInterval = std::chrono::milliseconds(0);
    timing.pingDelay = std::chrono::hours(1);
    TunnelProvider tunnel(bridge, prefs, protection, TunnelProvider::Seams{nullptr, nullptr, timing});
    tunnel.setDesktopVpnEnabled(false);
    TunnelConfig config;
    config.server = QStringLiteral("127.0.0.1:9");
    config.listen = QStringLiteral("127.0.0.1:0");

    int seen = 0;
    QElapsedTimer clock;
    // A tick notifies only when the figures move, and an idle tunnel's do
    // not: the ticks are counted on the model's own stream, after the
    // model's handler, from the first figures on.
    auto countTick = [&] {
        if (seen++ == 0)
            clock.start();
        if (seen == ticks + 1)
            app.quit();
    };
    QObject::connect(&tunnel, &TunnelProvider::statsChanged, &app, [&] {
        if (seen > 0 || !tunnel.hasStats())
            return;
        if (auto *stream = tunnel.findChild<StatsStream *>())
            QObject::connect(stream, &StatsStream::stats, &app, countTick);
        countTick();
    });
    QTimer::singleShot(0, &app, [&] {
        tunnel.addConfig(config);
        tunnel.connect();
    });
    app.exec();
    if (tunnel.state() != TunnelState::Connected) {
        std::fprintf(stderr, "bench_tunnel_stats: the tunnel did not come up (%s)\n",
                     qPrintable(tunnel.lastError()));
        return 1;
    }
    const double perTickUs = double(clock.nsecsElapsed()) / 1e3 / ticks;
    std::fprintf(stderr, "statistics path: %d ticks, %.1f us per tick (engine query, handler, log line, notifications)\n",
                 ticks, perTickUs);
    return 0;
}
