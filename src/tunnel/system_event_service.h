#pragma once

#include "tunnel/system_event.h"
#include "util/clock.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

class SystemEventHost;

// Turns host notifications and a clock heartbeat into wake, foreground and
// sleep events for any number of listeners (the event() signal; nothing is
// buffered for late listeners).
//
// The host side calls methods on the channel "com.korvex.tunnel/system":
// "wake", "didBecomeActive" and "willSleep" (handleHostCall). The heartbeat
// ticks every 10 s; a tick more than 30 s after the previous one means the
// process was suspended, so it reports a wake even when the host sent none.
class SystemEventService : public QObject
{
    Q_OBJECT

public:
    static inline const QString channelName = QStringLiteral("com.korvex.tunnel/system");
    static constexpr std::chrono::milliseconds defaultHeartbeat{10000};
    static constexpr std::chrono::milliseconds defaultWakeGap{30000};

    struct Options
    {
        const Clock *clock = nullptr; // the system clock when absent
        std::chrono::milliseconds heartbeat = defaultHeartbeat;
        std::chrono::milliseconds wakeGap = defaultWakeGap;
        // Listen to the real host (logind, application activation).
        bool listenToHost = false;
    };

    // The process-wide service, created on first use and listening to the
    // host; it lives until the process ends.
    static SystemEventService &instance();

    explicit SystemEventService(Options options, QObject *parent = nullptr);
    ~SystemEventService() override;

    // One call of the host side; unknown methods are ignored.
    void handleHostCall(const QString &method);
    // Ends the stream: no event is emitted afterwards.
    void close();
    bool isClosed() const { return _closed; }

signals:
    void event(SystemEvent::Value event);

private:
    void _emit(SystemEvent::Value event);
    void _heartbeat();

    const Clock &_clock;
    std::chrono::milliseconds _wakeGap;
    QTimer _heartbeatTimer;
    QDateTime _lastTick;
    bool _closed = false;
    std::unique_ptr<SystemEventHost> _host;
};
