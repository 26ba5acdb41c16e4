#pragma once

#include "account/device_list_model.h"

#include <QQmlEngine>

// The devices screen's page state, created by the screen itself.
struct DeviceListModelElement
{
    Q_GADGET
    QML_FOREIGN(DeviceListModel)
    QML_NAMED_ELEMENT(DeviceListModel)
};
