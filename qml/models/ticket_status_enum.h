#pragma once

#include "support/ticket_status.h"

#include <QQmlEngine>

// TicketStatus.Open and so on, for the status chip's colour.
struct TicketStatusEnum
{
    Q_GADGET
    QML_FOREIGN(TicketStatus)
    QML_NAMED_ELEMENT(TicketStatus)
    QML_UNCREATABLE("TicketStatus only names a ticket's statuses.")
};
