#pragma once

#include "app/model_registry.h"
#include "tunnel/setup_wizard_finisher.h"

#include <QQmlEngine>
#include <QtQml/qqml.h>

// The setup assistant's last step as the wizard page sees it.
struct SetupWizardFinisherSingleton
{
    Q_GADGET
    QML_FOREIGN(SetupWizardFinisher)
    QML_NAMED_ELEMENT(SetupWizardFinisher)
    QML_SINGLETON

public:
    static SetupWizardFinisher *create(QQmlEngine *qml, QJSEngine *)
    {
        return ModelRegistry::require<SetupWizardFinisher>(qml);
    }
};
