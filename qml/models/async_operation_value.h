#pragma once

#include "async/async_operation.h"

#include <QtQml/qqml.h>

// What an invokable returns, for QML to then(onDone, onFailed).
struct AsyncOperationValue
{
    Q_GADGET
    QML_FOREIGN(AsyncOperation)
    QML_ANONYMOUS
};
