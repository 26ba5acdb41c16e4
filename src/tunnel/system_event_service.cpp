#include "tunnel/system_event_service.h"

#include "platform/system_event_host.h"

namespace {

const QString wakeMethod = QStringLiteral("wake");
const QString didBecomeActiveMethod = QStringLiteral("didBecomeActive");
const QString willSleepMethod = QStringLiteral("willSleep");

} // namespace

SystemEventService &SystemEventService::instance()
{
    // Never destroyed: the heartbeat runs for the life of the process, and
    // models that outlive main's objects may still hold a subscription.
    static SystemEventService *const service = new SystemEventService({.listenToHost = true});
    return *service;
}

SystemEventService::SystemEventService(Options options, QObject *parent)
    : QObject(parent)
    , _clock(options.clock ? *options.clock : Clock::system())
    , _wakeGap(options.wakeGap)
    , _lastTick(_clock.now())
{
    _heartbeatTimer.setInterval(options.heartbeat);
    QObject::connect(&_heartbeatTimer, &QTimer::timeout, this, &SystemEventService::_heartbeat);
    _heartbeatTimer.start();
    if (options.listenToHost) {
        _host = std::make_unique<SystemEventHost>(
            [this](const QString &method) { handleHostCall(method); });
    }
}

SystemEventService::~SystemEventService() = default;

void SystemEventService::handleHostCall(const QString &method)
{
    if (method == wakeMethod) {
        // The host saw the wake itself; the heartbeat must not report the
        // same sleep a second time.
        _lastTick = _clock.now();
        _emit(SystemEvent::Wake);
    } else if (method == didBecomeActiveMethod) {
        _emit(SystemEvent::Foreground);
    } else if (method == willSleepMethod) {
        _emit(SystemEvent::WillSleep);
    }
}

void SystemEventService::close()
{
    _closed = true;
}

void SystemEventService::_emit(SystemEvent::Value value)
{
    if (!_closed)
        emit event(value);
}

void SystemEventService::_heartbeat()
{
    const QDateTime now = _clock.now();
    const bool suspended = _lastTick.msecsTo(now) > _wakeGap.count();
    _lastTick = now;
    if (suspended)
        _emit(SystemEvent::Wake);
}
