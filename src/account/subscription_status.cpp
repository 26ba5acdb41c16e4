/*
 * Derives the header's tone, the pill's word and the expiry warning from a subscription. of()
 * reads no clock itself: the caller passes the time, and labelOf() supplies the word in the
 * current language.
 */
#include "account/subscription_status.h"

#include <algorithm>

namespace {

constexpr qint64 secondsPerDay = 24 * 60 * 60;

// Cancelled in any form: it will not renew, so it is not "ending soon".
bool isEnding(const SubscriptionInfo &subscription)
{
    return subscription.cancelledAt.has_value()
           || subscription.status == QLatin1String("cancelled")
           || subscription.status == QLatin1String("expired");
}

} // namespace

SubscriptionStatus SubscriptionStatus::of(const SubscriptionInfo &subscription, const QDateTime &now)
{
    SubscriptionStatus status;
    // Truncated toward zero, as whole days: two days past reads as -2.
    const qint64 daysLeft = now.secsTo(subscription.endAt) / secondsPerDay;
    // Seven days and 23 hours truncate to 7 and warn; exactly eight days give 8 and do not. A
    // subscription past its end but neither cancelled nor expired still warns, with 0 as the
    // figure.
    status.endingSoon = !isEnding(subscription) && daysLeft < soonDays;
    status.warnedDays = std::clamp<qint64>(daysLeft, 0, maxWarnedDays);
    if (subscription.cancelledAt)
        status.tone = Error;
    else if (status.endingSoon)
        status.tone = Warning;
    status.label = labelOf(subscription);
    return status;
}

QString SubscriptionStatus::labelOf(const SubscriptionInfo &subscription)
{
    // The cancellation date outranks the status: "active" with such a date reads as cancelled.
    if (subscription.cancelledAt)
        return qtTrId("subscriptionStatusCancelled");
    const QString &status = subscription.status;
    if (status == QLatin1String("active"))
        return qtTrId("subscriptionStatusActive");
    if (status == QLatin1String("trialing"))
        return qtTrId("subscriptionStatusTrial");
    if (status == QLatin1String("past_due"))
        return qtTrId("subscriptionStatusPastDue");
    if (status == QLatin1String("cancelled"))
        return qtTrId("subscriptionStatusCancelled");
    if (status == QLatin1String("expired"))
        return qtTrId("subscriptionStatusExpired");
    return status;
}
