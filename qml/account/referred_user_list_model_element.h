#pragma once

#include "account/referred_user_list_model.h"

#include <QQmlEngine>

// ReferredUserListModel.Granted and Pending, for a friend's reward chip.
struct ReferredUserListModelElement
{
    Q_GADGET
    QML_FOREIGN(ReferredUserListModel)
    QML_NAMED_ELEMENT(ReferredUserListModel)
    QML_UNCREATABLE("A referrals model holds the invited friends.")
};
