#pragma once

#include "shell/license_list_model.h"

#include <QQmlEngine>

// The licences screen's list, created by the screen itself.
struct LicenseListModelElement
{
    Q_GADGET
    QML_FOREIGN(LicenseListModel)
    QML_NAMED_ELEMENT(LicenseListModel)
};
