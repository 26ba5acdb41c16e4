#pragma once

#include "util/json_reader.h"

#include <QDateTime>
#include <QString>

// One device of the account.
struct TunnelDevice
{
    QString id;
    QString name;
    QDateTime lastSeen;

    // "id" and "last_seen" required, "created_at" required and checked but
    // not kept; both dates strict.
    static TunnelDevice fromJson(const JsonReader::Json &object);
};
