/*
 * Polls a host name on a timer and signals when a lookup succeeds again after a failure. Each tick
 * starts a probe unless one is still running; the probe reports its answer through one callback
 * and frees the slot through another. Both callbacks carry the run number they were started under,
 * and stop() raises that number, so a late answer from an earlier run changes nothing. The monitor
 * may be gone by then, so the probe checks its QPointer before calling either.
 */
#include "tunnel/connectivity_monitor.h"

#include "tunnel/name_resolver.h"
#include "util/log.h"

#include <QCoroTask>
#include <QPointer>

namespace {

QCoro::Task<> probe(QPointer<ConnectivityMonitor> monitor, NameResolver &resolver,
                    QString hostName, std::function<void(bool)> deliver, std::function<void()> done)
{
    try {
        QCoro::Task<bool> lookup = resolver.resolves(hostName);
        const bool resolved = co_await std::move(lookup);
        if (monitor)
            deliver(resolved);
    } catch (const std::exception &error) {
        // Not a network failure: worth a line, but the watch goes on.
        Log::line(QStringLiteral("[tunnel_provider] connectivity probe failed: ")
                  + QString::fromUtf8(error.what()));
    }
    // Runs after a caught exception as well; otherwise _probing would stay set and later ticks
    // would all return early.
    if (monitor)
        done();
}

} // namespace

ConnectivityMonitor::ConnectivityMonitor(NameResolver &resolver, QString hostName,
                                         std::chrono::milliseconds interval, QObject *parent)
    : QObject(parent)
    , _resolver(resolver)
    , _hostName(std::move(hostName))
{
    _timer.setInterval(interval);
    connect(&_timer, &QTimer::timeout, this, &ConnectivityMonitor::_tick);
}

void ConnectivityMonitor::start()
{
    stop();
    _networkLost = false;
    _timer.start();
}

void ConnectivityMonitor::stop()
{
    _timer.stop();
    // A lookup still in flight belongs to the old run and is ignored.
    ++_run;
    _probing = false;
}

void ConnectivityMonitor::_tick()
{
    // A slow resolver must not pile lookups up.
    if (_probing)
        return;
    _probing = true;
    _probe();
}

void ConnectivityMonitor::_probe()
{
    const quint64 run = _run;
    const QPointer<ConnectivityMonitor> self(this);
    std::function<void(bool)> deliver = [this, run](bool resolved) {
        if (run == _run)
            _onResult(resolved);
    };
    std::function<void()> done = [this, run] {
        // After a restart from run 1 to run 2, the late end of a run 1 lookup must not clear the
        // flag that run 2 has set.
        if (run == _run)
            _probing = false;
    };
    probe(self, _resolver, _hostName, std::move(deliver), std::move(done));
}

void ConnectivityMonitor::_onResult(bool resolved)
{
    if (!resolved) {
        _networkLost = true;
        return;
    }
    // Answers of yes, no, no, yes, yes signal once, at the fourth.
    if (!_networkLost)
        return;
    _networkLost = false;
    emit recovered();
}
