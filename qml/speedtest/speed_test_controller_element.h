#pragma once

#include "speedtest/speed_test_controller.h"
#include "speedtest/speed_test_result_list_model.h"

#include <QQmlEngine>

// The speed test screen's page state, created by the screen itself.
struct SpeedTestControllerElement
{
    Q_GADGET
    QML_FOREIGN(SpeedTestController)
    QML_NAMED_ELEMENT(SpeedTestController)
};

struct SpeedTestResultListModelElement
{
    Q_GADGET
    QML_FOREIGN(SpeedTestResultListModel)
    QML_NAMED_ELEMENT(SpeedTestResultListModel)
    QML_UNCREATABLE("Provided by SpeedTestController")
};
