#pragma once

#include "account/session_list_model.h"

#include <QQmlEngine>

// The sessions screen's page state, created by the screen itself.
struct SessionListModelElement
{
    Q_GADGET
    QML_FOREIGN(SessionListModel)
    QML_NAMED_ELEMENT(SessionListModel)
};
