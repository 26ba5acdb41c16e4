#pragma once

#include "util/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The account's subscription.
struct SubscriptionInfo
{
    QString planCode;
    QString status = QStringLiteral("unknown");
    QDateTime startAt;
    QDateTime endAt;
    bool autoRenew = false;
    qint64 cycleMonths = 1;
    std::optional<QDateTime> cancelledAt;

    // "id" (required) and "provider" are checked but not kept.
    static SubscriptionInfo fromJson(const JsonReader::Json &object);

    // The subscription that counts among the answer's "subscriptions": the
    // best status (active, trialing, past_due, cancelled, expired, then any
    // other), the latest start among equals. None when the key is not a list
    // or holds no object; elements that are not objects are passed over.
    static std::optional<SubscriptionInfo> chooseCurrent(const JsonReader::Json &answer);

    // 0 for "active" up to 4 for "expired"; 99 for any other status.
    static int statusRank(const QString &status);
};
