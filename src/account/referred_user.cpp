/*
 * Reads one invited person, with empty text or 0 as defaults; "email_verified" is checked but not
 * kept.
 */
#include "account/referred_user.h"

ReferredUser ReferredUser::fromJson(const JsonReader::Json &object)
{
    const JsonReader in(object);
    ReferredUser user;
    user.email = in.string("email", {});
    user.createdAt = in.lenientDate("created_at");
    in.checkBoolean("email_verified");
    user.rewardStatus = in.string("reward_status", {});
    user.rewardAmount = in.truncatedNumber("reward_amount", 0);
    return user;
}
