#pragma once

#include "util/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One ticket as a list shows it, and the head of its thread.
struct SupportTicketSummary
{
    QString id;
    long long number = 0;
    QString subject;
    // "open", "pending", "resolved", "closed", or whatever else the server says.
    QString status = QStringLiteral("open");
    std::optional<QDateTime> updatedAt;

    // Lenient: missing or null members take their defaults, a number that is
    // not an integer is truncated, a date that is not one is left out.
    static SupportTicketSummary fromJson(const JsonReader::Json &object);
};
