#pragma once

#include "account/payment_list_model.h"

#include <QQmlEngine>

// PaymentListModel.Succeeded and the other statuses, for a row's icon and colour.
struct PaymentListModelElement
{
    Q_GADGET
    QML_FOREIGN(PaymentListModel)
    QML_NAMED_ELEMENT(PaymentListModel)
    QML_UNCREATABLE("A subscription model holds the payments.")
};
