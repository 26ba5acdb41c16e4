#pragma once

#include "update/update_check_state.h"

#include <QtQml/qqml.h>

// The update check's states for QML: UpdateCheckState.Available and so on. Registered as a
// namespace of enums: a value type may not have an upper-case name.
namespace UpdateCheckStateEnum {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(UpdateCheckState)
QML_NAMED_ELEMENT(UpdateCheckState)
} // namespace UpdateCheckStateEnum
