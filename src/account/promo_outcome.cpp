/*
 * Picks the translation id for a benefit length or a refusal code.
 */
#include "account/promo_outcome.h"

#include <limits>

QString PromoOutcome::successText(qint64 benefitDays)
{
    if (benefitDays < 1)
        return qtTrId("promoSuccessGeneric");
    // qtTrId() takes the count for the plural form as an int, so a larger value is capped first:
    // 3000000000 becomes 2147483647.
    const int days = int(std::min<qint64>(benefitDays, std::numeric_limits<int>::max()));
    return qtTrId("promoSuccessDays", days);
}

QString PromoOutcome::errorText(const QString &code)
{
    if (code == QLatin1String("promo_not_found"))
        return qtTrId("promoNotFound");
    if (code == QLatin1String("promo_unavailable"))
        return qtTrId("promoUnavailable");
    if (code == QLatin1String("promo_already_used"))
        return qtTrId("promoAlreadyUsed");
    if (code == QLatin1String("promo_invalid"))
        return qtTrId("promoInvalid");
    return qtTrId("promoErrorGeneric");
}
