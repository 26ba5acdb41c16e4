#pragma once

#include "account/qr_login_flow.h"

#include <QtQml/qqml.h>

// The QR sign-in screen's page state, created by the screen itself.
struct QrLoginFlowElement
{
    Q_GADGET
    QML_FOREIGN(QrLoginFlow)
    QML_NAMED_ELEMENT(QrLoginFlow)
};
