#pragma once

#include "tunnel/tunnel_state.h"

#include <QtQml/qqml.h>

// The tunnel states for QML: TunnelState.Connected and so on. Registered as
// a namespace of enums: a value type may not have an upper-case name.
namespace TunnelStateEnum {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(TunnelState)
QML_NAMED_ELEMENT(TunnelState)
} // namespace TunnelStateEnum
