#pragma once

#include "account/referred_user.h"

#include <QList>
#include <QString>

// The account's referral code and the people it brought.
struct ReferralsInfo
{
    QString referralCode;
    QList<ReferredUser> invited; // elements that are not objects are passed over
    qint64 invitedCount = 0;
    qint64 pendingRewards = 0;
    qint64 grantedRewards = 0;

    static ReferralsInfo fromJson(const JsonReader::Json &object);
};
