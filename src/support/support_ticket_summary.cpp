/*
 * Fills a ticket summary from a JSON object, member by member. The fallback status "open" matches
 * the struct's own default, so a ticket without a status never counts as closed.
 */
#include "support/support_ticket_summary.h"

#include "support/support_json.h"

SupportTicketSummary SupportTicketSummary::fromJson(const JsonReader::Json &object)
{
    SupportTicketSummary summary;
    summary.id = SupportJson::text(object, "id", QString());
    summary.number = SupportJson::asInt(SupportJson::member(object, "number"));
    summary.subject = SupportJson::text(object, "subject", QString());
    summary.status = SupportJson::text(object, "status", QStringLiteral("open"));
    summary.updatedAt = SupportJson::asDate(SupportJson::member(object, "updated_at"));
    return summary;
}
