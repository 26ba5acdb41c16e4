#pragma once

#include <QObject>

// What the host tells the tunnel about power and focus, in this order.
namespace SystemEvent {
Q_NAMESPACE

enum Value {
    Wake,       // the computer resumed (or the heartbeat saw a suspension)
    Foreground, // the application became active
    WillSleep,  // the computer is about to sleep
};
Q_ENUM_NS(Value)

} // namespace SystemEvent
