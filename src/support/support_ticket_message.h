#pragma once

#include "util/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One message of a ticket's thread. An author that is neither the user nor
// the system is the support team, whatever the server calls it.
struct SupportTicketMessage
{
    QString authorType = QStringLiteral("operator");
    QString body;
    std::optional<QDateTime> createdAt;

    bool isUser() const { return authorType == QLatin1String("user"); }
    bool isSystem() const { return authorType == QLatin1String("system"); }

    static SupportTicketMessage fromJson(const JsonReader::Json &object);
};
