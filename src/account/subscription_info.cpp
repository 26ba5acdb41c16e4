/*
 * Reads the account's subscriptions from JSON and picks the one that counts. chooseCurrent()
 * parses each object in the answer with fromJson(), sorts them by statusRank() and start date, and
 * returns the first. An exception from fromJson() is not caught here, so it ends the whole choice.
 */
#include "account/subscription_info.h"

#include <algorithm>

SubscriptionInfo SubscriptionInfo::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    SubscriptionInfo subscription;
    (void)in.requiredString("id");
    subscription.planCode = in.string("plan_code", {});
    // The fallback is the member's own default, "unknown", which ranks 99, behind every known
    // status.
    subscription.status = in.string("status", subscription.status);
    in.checkString("provider");
    subscription.startAt = in.requiredDate("start_at");
    subscription.endAt = in.requiredDate("end_at");
    subscription.autoRenew = in.boolean("auto_renew", false);
    subscription.cycleMonths = in.truncatedNumber("cycle_months", 1);
    subscription.cancelledAt = in.optionalStrictDate("cancelled_at");
    return subscription;
}

int SubscriptionInfo::statusRank(const QString &status)
{
    static const QStringList ranked = {QStringLiteral("active"), QStringLiteral("trialing"),
                                       QStringLiteral("past_due"), QStringLiteral("cancelled"),
                                       QStringLiteral("expired")};
    const qsizetype rank = ranked.indexOf(status);
    return rank < 0 ? 99 : int(rank);
}

std::optional<SubscriptionInfo> SubscriptionInfo::chooseCurrent(const JsonReader::Json &answer)
{
    const auto list = answer.find("subscriptions");
    if (list == answer.end() || !list->is_array())
        return std::nullopt;
    const JsonReader in(answer);
    QList<SubscriptionInfo> subscriptions;
    for (const JsonReader::Json &element : in.objectsAmong("subscriptions"))
        subscriptions.append(fromJson(element));
    if (subscriptions.isEmpty())
        return std::nullopt;
    // Rank decides before date: an "active" one (0) begun in January beats an "expired" one (4)
    // begun in May, while of two active ones the later start wins. The stable sort keeps the
    // server's order on a full tie.
    std::stable_sort(subscriptions.begin(), subscriptions.end(),
                     [](const SubscriptionInfo &a, const SubscriptionInfo &b) {
                         const int rankA = statusRank(a.status);
                         const int rankB = statusRank(b.status);
                         return rankA != rankB ? rankA < rankB : a.startAt > b.startAt;
                     });
    return subscriptions.first();
}
