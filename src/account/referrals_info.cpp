/*
 * Collects the referral code, the invited people in the order read and three counts. The counts
 * stay 64-bit as sent; ReferralsModel clamps them to an int for display.
 */
#include "account/referrals_info.h"

ReferralsInfo ReferralsInfo::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    ReferralsInfo info;
    info.referralCode = in.string("referral_code", {});
    for (const JsonReader::Json &user : in.objectsAmong("invited"))
        info.invited.append(ReferredUser::fromJson(user));
    info.invitedCount = in.truncatedNumber("invited_count", 0);
    info.pendingRewards = in.truncatedNumber("pending_rewards", 0);
    info.grantedRewards = in.truncatedNumber("granted_rewards", 0);
    return info;
}
