#pragma once

#include "engine/tunnel_stats.h"

#include <QtQml/qqml.h>

// The statistics record as QML reads it: TunnelProvider.stats.bytesUp.
struct TunnelStatsValue
{
    Q_GADGET
    QML_FOREIGN(TunnelStats)
    QML_ANONYMOUS
};
