#include "speedtest/speed_test_thread.h"

#include "speedtest/tunnel_socket.h"

#include <QDeadlineTimer>

namespace {

using namespace std::chrono_literals;

// A run always ends on its own (every wait in it is bounded); this only
// bounds a wait nobody ends.
constexpr auto kRunLimit = 24h;
// Aborted connections wake every wait at once; the longest pause left is the
// gap between two latency probes.
constexpr int kWindDownLimitMs = 5'000;

} // namespace

SpeedTestThread::SpeedTestThread(QObject *parent)
    : QObject(parent)
{
    _thread.setObjectName(QStringLiteral("speed test"));
    _site.moveToThread(&_thread);
    connect(&_thread, &QThread::finished, &_finished, &Latch::release);
}

SpeedTestThread::~SpeedTestThread()
{
    stop();
}

QCoro::Task<SpeedTestSample> SpeedTestThread::measure(Work work)
{
    auto outcome = std::make_shared<Outcome>();
    _thread.start();
    QThread *thread = &_thread;
    QMetaObject::invokeMethod(
        &_site, [work = std::move(work), outcome, thread] { _drive(work, outcome, thread); },
        Qt::QueuedConnection);
    auto finishing = _finished.wait(kRunLimit);
    const bool finished = co_await std::move(finishing);
    if (!finished)
        stop();
    // The outcome was written before the thread's loop ended.
    _thread.wait();
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if (!outcome->sample)
        throw std::runtime_error("the speed test ended without a result");
    co_return std::move(*outcome->sample);
}

void SpeedTestThread::stop()
{
    if (!_thread.isRunning())
        return;
    QMetaObject::invokeMethod(&_site, &TunnelSocket::shutDownThisThread, Qt::QueuedConnection);
    if (_thread.wait(QDeadlineTimer(kWindDownLimitMs)))
        return;
    // Something the work waits on is no connection: leave it suspended
    // rather than hold the owner's destruction.
    _thread.quit();
    _thread.wait();
}

QCoro::Task<void> SpeedTestThread::_drive(Work work, std::shared_ptr<Outcome> outcome, QThread *thread)
{
    try {
        auto working = work();
        outcome->sample = co_await std::move(working);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    thread->quit();
}
