#pragma once

#include <QObject>
#include <QString>

// The tunnel's connection states, in their fixed order. QML reads them as
// TunnelState.Connected and so on.
namespace TunnelState {
Q_NAMESPACE

enum Value {
    Disconnected,  // no tunnel; the initial state
    Connecting,    // a start is in progress, or the engine is reconnecting
    Connected,     // the engine started the tunnel and is not reconnecting
    Disconnecting, // a stop is in progress
    Error,         // the last start failed; lastError says why
};
Q_ENUM_NS(Value)

// "connecting": the state's own name, as the support context reports it.
QString name(Value state);
// "TunnelState.connecting": the form the log lines carry.
QString logText(Value state);

} // namespace TunnelState
