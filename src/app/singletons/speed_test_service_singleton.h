#pragma once

#include "app/model_registry.h"
#include "speedtest/speed_test_service.h"

#include <QQmlEngine>
#include <QtQml/qqml.h>

// The speed test service as the screen hands it to its page state: the
// app's one instance, so that a run outlives the screen that started it.
struct SpeedTestServiceSingleton
{
    Q_GADGET
    QML_FOREIGN(SpeedTestService)
    QML_NAMED_ELEMENT(SpeedTestService)
    QML_SINGLETON

public:
    static SpeedTestService *create(QQmlEngine *qml, QJSEngine *)
    {
        return ModelRegistry::require<SpeedTestService>(qml);
    }
};
