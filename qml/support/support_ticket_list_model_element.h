#pragma once

#include "support/support_ticket_list_model.h"

#include <QQmlEngine>

// The ticket list screen's page state, created by the screen itself.
struct SupportTicketListModelElement
{
    Q_GADGET
    QML_FOREIGN(SupportTicketListModel)
    QML_NAMED_ELEMENT(SupportTicketListModel)
};
