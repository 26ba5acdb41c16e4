#pragma once

#include "account/referrals_model.h"

#include <QQmlEngine>

// The referral screens' page state, created by each screen itself.
struct ReferralsModelElement
{
    Q_GADGET
    QML_FOREIGN(ReferralsModel)
    QML_NAMED_ELEMENT(ReferralsModel)
};
