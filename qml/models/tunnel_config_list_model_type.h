#pragma once

#include "tunnel/tunnel_config_list_model.h"

#include <QtQml/qqml.h>

// The saved configurations as list views read them: TunnelProvider.configs.
struct TunnelConfigListModelType
{
    Q_GADGET
    QML_FOREIGN(TunnelConfigListModel)
    QML_ANONYMOUS
};
