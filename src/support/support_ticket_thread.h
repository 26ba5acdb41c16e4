#pragma once

#include "support/support_ticket_message.h"
#include "support/support_ticket_summary.h"
#include "util/json_reader.h"

#include <QList>

// A ticket with its messages in the server's order.
struct SupportTicketThread
{
    SupportTicketSummary ticket;
    QList<SupportTicketMessage> messages;

    // Only a closed ticket takes no more replies; a resolved one may reopen.
    bool isClosed() const { return ticket.status == QLatin1String("closed"); }

    static SupportTicketThread fromJson(const JsonReader::Json &answer);
};
