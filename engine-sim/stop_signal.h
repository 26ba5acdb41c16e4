#pragma once

#include "socket_fd.h"

// A one-way "everyone stop now" flag that poll() can wait on: once raised it
// stays readable, so every thread that includes it in its poll set wakes up and
// keeps waking up until it has wound down.
class StopSignal
{
public:
    StopSignal();

    int fd() const { return _event.get(); }
    bool valid() const { return _event.valid(); }
    void raise();
    bool raised() const;

private:
    SocketFd _event;
};
