/*
 * Turns each run phase into a fixed lower-case word; a value outside the enumeration passes
 * through the switch and reads as "idle" as well.
 */
#include "speedtest/speed_test_phase.h"

QString speedTestPhaseName(SpeedTestPhase phase)
{
    switch (phase) {
    case SpeedTestPhase::idle:
        return QStringLiteral("idle");
    case SpeedTestPhase::latency:
        return QStringLiteral("latency");
    case SpeedTestPhase::download:
        return QStringLiteral("download");
    case SpeedTestPhase::upload:
        return QStringLiteral("upload");
    case SpeedTestPhase::done:
        return QStringLiteral("done");
    case SpeedTestPhase::error:
        return QStringLiteral("error");
    }
    return QStringLiteral("idle");
}
