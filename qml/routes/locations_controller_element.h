#pragma once

#include "locations/location_list_model.h"
#include "locations/locations_controller.h"

#include <QQmlEngine>

// The locations view's page state, created by the view itself.
struct LocationsControllerElement
{
    Q_GADGET
    QML_FOREIGN(LocationsController)
    QML_NAMED_ELEMENT(LocationsController)
};

struct LocationListModelElement
{
    Q_GADGET
    QML_FOREIGN(LocationListModel)
    QML_NAMED_ELEMENT(LocationListModel)
    QML_UNCREATABLE("Provided by LocationsController")
};
