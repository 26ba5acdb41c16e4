/*
 * Keeps just the day count of a redeemed code, 0 by default, after reading "plan".
 */
#include "account/promo_redemption.h"

PromoRedemption PromoRedemption::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    in.checkString("plan");
    PromoRedemption redemption{in.truncatedNumber("benefit_days", 0)};
    (void)in.strictDateUnlessEmpty("benefit_expires_at");
    return redemption;
}
