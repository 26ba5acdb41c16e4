#pragma once

#include "speedtest/speed_test_phase.h"

#include <QMetaType>

// One event of a run's progress stream. Phase changes carry a zero rate and
// fraction; the download and upload report their windows in between.
struct SpeedTestProgress
{
    SpeedTestPhase phase = SpeedTestPhase::idle;
    double rate = 0;     // Mbit/s over the last window
    double fraction = 0; // of the current phase, 0..1

    friend bool operator==(const SpeedTestProgress &, const SpeedTestProgress &) = default;
};

Q_DECLARE_METATYPE(SpeedTestProgress)
