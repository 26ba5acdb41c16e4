/*
 * Maps tunnel states to fixed lowercase names and puts a prefix before them for the log.
 */
#include "tunnel/tunnel_state.h"

namespace TunnelState {

QString name(Value state)
{
    switch (state) {
    case Disconnected:
        return QStringLiteral("disconnected");
    case Connecting:
        return QStringLiteral("connecting");
    case Connected:
        return QStringLiteral("connected");
    case Disconnecting:
        return QStringLiteral("disconnecting");
    case Error:
        return QStringLiteral("error");
    }
    // Reached only by a value outside the enum, which gives an empty text.
    return QString();
}

QString logText(Value state)
{
    return QStringLiteral("TunnelState.") + name(state);
}

} // namespace TunnelState
