#pragma once

#include "account/auth_methods_controller.h"

#include <QQmlEngine>

// The sign-in methods screen's page state, created by the screen itself.
struct AuthMethodsControllerElement
{
    Q_GADGET
    QML_FOREIGN(AuthMethodsController)
    QML_NAMED_ELEMENT(AuthMethodsController)
};
