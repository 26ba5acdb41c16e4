/*
 * Reads one message out of a JSON object; the fallback author "operator" is neither user nor
 * system, so it counts as support.
 */
#include "support/support_ticket_message.h"

#include "support/support_json.h"

SupportTicketMessage SupportTicketMessage::fromJson(const JsonReader::Json &object)
{
    SupportTicketMessage message;
    message.authorType = SupportJson::text(object, "author_type", QStringLiteral("operator"));
    message.body = SupportJson::text(object, "body", QString());
    message.createdAt = SupportJson::asDate(SupportJson::member(object, "created_at"));
    return message;
}
