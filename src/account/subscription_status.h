#pragma once

#include "account/subscription_info.h"

#include <QDateTime>
#include <QObject>
#include <QString>

// How the subscription screen shows a subscription's state: the colour of
// its header, the word on its pill, and whether it warns that the paid time
// is running out.
class SubscriptionStatus
{
    Q_GADGET

public:
    enum Tone { Primary, Warning, Error };
    Q_ENUM(Tone)

    // Under this many whole days left a running subscription warns.
    static constexpr qint64 soonDays = 8;
    static constexpr qint64 maxWarnedDays = 999;

    Tone tone = Primary;
    QString label;
    bool endingSoon = false;
    // Whole days to the end, truncated, 0 to 999: the warning's figure.
    qint64 warnedDays = 0;

    static SubscriptionStatus of(const SubscriptionInfo &subscription, const QDateTime &now);
    // The pill's word: the catalog's for the known statuses, the server's
    // own for others.
    static QString labelOf(const SubscriptionInfo &subscription);
};
