/*
 * Sorts a status string into a kind and picks the text for it; textOf() goes through kindOf(), so
 * both agree on which statuses are known.
 */
#include "support/ticket_status.h"

TicketStatus::Value TicketStatus::kindOf(const QString &status)
{
    // Matches are exact and case-sensitive: "Closed" becomes Other, and textOf() returns it
    // unchanged.
    if (status == QLatin1String("open"))
        return Open;
    if (status == QLatin1String("pending"))
        return Pending;
    if (status == QLatin1String("resolved"))
        return Resolved;
    if (status == QLatin1String("closed"))
        return Closed;
    return Other;
}

QString TicketStatus::textOf(const QString &status)
{
    switch (kindOf(status)) {
    case Open:
        return qtTrId("ticketStatusOpen");
    case Pending:
        return qtTrId("ticketStatusPending");
    case Resolved:
        return qtTrId("ticketStatusResolved");
    case Closed:
        return qtTrId("ticketStatusClosed");
    case Other:
        break;
    }
    return status;
}
