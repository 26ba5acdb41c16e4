#pragma once

#include "util/json_reader.h"

#include <QDateTime>
#include <QString>

// One payment of the account.
struct PaymentRecord
{
    QString provider;
    qint64 amountCents = 0; // minor currency units
    QString currency;
    QString status;
    QDateTime createdAt;

    // "id" (required) and "subscription_id" are checked but not kept.
    static PaymentRecord fromJson(const JsonReader::Json &object);
};
