#pragma once

#include <QDateTime>

#include <chrono>

// Where the client reads the time, so that tests can move it. Two readings,
// for two jobs:
// - now(): the host's local date and time, for what is shown and stored and
//   for noticing a suspension (it moves on while the machine sleeps);
// - steady(): a monotonic count from an arbitrary start, for measuring
//   intervals (it never goes back when the date is set).
// Both may be read from any thread.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    virtual std::chrono::microseconds steady() const = 0;

    // The host's own clocks.
    static const Clock &system();
};
