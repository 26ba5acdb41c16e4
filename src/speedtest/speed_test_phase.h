#pragma once

#include <QString>

// Where a speed test run stands, in the order a run passes through them.
// `idle` is the screen's state before any run; `done` and `error` end a run.
enum class SpeedTestPhase { idle, latency, download, upload, done, error };

// The phase's name as the screen and the logs use it ("idle", "latency", ...).
QString speedTestPhaseName(SpeedTestPhase phase);
