#pragma once

#include "tunnel/tunnel_state.h"

#include <QObject>

// What the tray icon shows of the tunnel: four looks for five states. A
// tunnel on its way down is still in transit, not yet off, so it looks like
// one on its way up.
class TrayLook
{
    Q_GADGET

public:
    enum Value { Disconnected, Connecting, Connected, Error };
    Q_ENUM(Value)

    static Value of(TunnelState::Value state);
};
