#pragma once

#include "support/support_type.h"

#include <QQmlEngine>

// SupportType.Connection and so on, in the form's order.
struct SupportTypeEnum
{
    Q_GADGET
    QML_FOREIGN(SupportType)
    QML_NAMED_ELEMENT(SupportType)
    QML_UNCREATABLE("SupportType only names what a ticket is about.")
};
