#pragma once

#include "support/support_type.h"

#include <QQmlEngine>

// SupportType.Connection and so on, in the form's order. Registered as a
// namespace of enums: a value type may not have an upper-case name.
namespace SupportTypeEnum {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(SupportType)
QML_NAMED_ELEMENT(SupportType)
} // namespace SupportTypeEnum
