#pragma once

#include "support/ticket_status.h"

#include <QQmlEngine>

// TicketStatus.Open and so on, for the status chip's colour. Registered as a
// namespace of enums: a value type may not have an upper-case name.
namespace TicketStatusEnum {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(TicketStatus)
QML_NAMED_ELEMENT(TicketStatus)
} // namespace TicketStatusEnum
