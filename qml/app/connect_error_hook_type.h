#pragma once

#include "account/connect_error_hook.h"

#include <QtQml/qqml.h>

// The connect-error hook as a QML type, for the root gate's signed-in branch.
struct ConnectErrorHookType
{
    Q_GADGET
    QML_FOREIGN(ConnectErrorHook)
    QML_NAMED_ELEMENT(ConnectErrorHook)
};
