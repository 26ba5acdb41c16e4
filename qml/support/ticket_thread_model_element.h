#pragma once

#include "support/ticket_thread_model.h"

#include <QQmlEngine>

// The thread screen's page state, created by the screen itself.
struct TicketThreadModelElement
{
    Q_GADGET
    QML_FOREIGN(TicketThreadModel)
    QML_NAMED_ELEMENT(TicketThreadModel)
};
