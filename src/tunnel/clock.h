#pragma once

#include <QDateTime>

// Where the tunnel code reads the time, so that tests can move it.
class Clock
{
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;

    // The host's local time.
    static const Clock &system();
};
