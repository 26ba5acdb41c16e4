#include "desktop/tray_look.h"

TrayLook::Value TrayLook::of(TunnelState::Value state)
{
    switch (state) {
    case TunnelState::Disconnected:
        return Disconnected;
    case TunnelState::Connecting:
    case TunnelState::Disconnecting:
        return Connecting;
    case TunnelState::Connected:
        return Connected;
    case TunnelState::Error:
        break;
    }
    return Error;
}
