/*
 * Assembles a ticket head and its messages from one answer, handing each part to its own type's
 * fromJson.
 */
#include "support/support_ticket_thread.h"

#include "support/support_json.h"

SupportTicketThread SupportTicketThread::fromJson(const JsonReader::Json &answer)
{
    SupportTicketThread thread;
    const JsonReader::Json &ticket = SupportJson::member(answer, "ticket");
    // Without a ticket object the head keeps its defaults, number 0 and status "open".
    if (ticket.is_object())
        thread.ticket = SupportTicketSummary::fromJson(ticket);
    for (const JsonReader::Json &message : SupportJson::objects(answer, "messages"))
        thread.messages.append(SupportTicketMessage::fromJson(message));
    return thread;
}
