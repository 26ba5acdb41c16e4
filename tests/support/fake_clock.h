#pragma once

#include "util/clock.h"

#include <QDate>
#include <QTime>

#include <atomic>
#include <chrono>

// A clock that only moves when a test (or a scripted server) moves it, so
// that times, round trips and rates come out exact. Both readings move
// together. It counts the readings of now(): a heartbeat tick reads it once,
// so a test can wait for the next tick.
class FakeClock final : public Clock
{
public:
    QDateTime now() const override
    {
        ++reads;
        return _now;
    }
    std::chrono::microseconds steady() const override { return _steady; }

    void advance(std::chrono::microseconds step)
    {
        _now = _now.addMSecs(std::chrono::duration_cast<std::chrono::milliseconds>(step).count());
        _steady += step;
    }

    mutable std::atomic<int> reads = 0;

private:
    QDateTime _now = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    std::chrono::microseconds _steady = std::chrono::seconds(1000);
};
