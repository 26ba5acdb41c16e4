#pragma once

#include "util/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

// One sign-in session of the account, as the sessions screen lists it.
struct DeviceSession
{
    QString id;
    QString deviceLabel;
    QString ipAddress;
    QString userAgent;
    QDateTime createdAt;
    std::optional<QDateTime> lastUsedAt;

    static DeviceSession fromJson(const JsonReader::Json &object);
};
