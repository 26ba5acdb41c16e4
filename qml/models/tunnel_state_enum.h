#pragma once

#include "tunnel/tunnel_state.h"

#include <QtQml/qqml.h>

// The tunnel states for QML: TunnelState.Connected and so on.
struct TunnelStateEnum
{
    Q_GADGET
    QML_FOREIGN(TunnelState)
    QML_NAMED_ELEMENT(TunnelState)
    QML_UNCREATABLE("TunnelState only names the tunnel's states.")
};
