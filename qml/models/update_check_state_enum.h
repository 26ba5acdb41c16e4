#pragma once

#include "update/update_check_state.h"

#include <QtQml/qqml.h>

// The update check's states for QML: UpdateCheckState.Available and so on.
struct UpdateCheckStateEnum
{
    Q_GADGET
    QML_FOREIGN(UpdateCheckState)
    QML_NAMED_ELEMENT(UpdateCheckState)
    QML_UNCREATABLE("UpdateCheckState only names the update check's states.")
};
