#pragma once

#include "engine/tunnel_config.h"

#include <QtQml/qqml.h>

// A saved configuration as QML reads it (a list row's config).
struct TunnelConfigValue
{
    Q_GADGET
    QML_FOREIGN(TunnelConfig)
    QML_ANONYMOUS
};
