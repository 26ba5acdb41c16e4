#pragma once

#include <QString>

// Text that identifies the host's OpenGL driver cheaply, without loading it:
// the driver files' names, sizes and modification times, the GPU devices
// present and the environment switches that pick a driver. It changes when a
// driver is installed, updated or removed, so a decision taken for one text
// holds until it changes.
class GraphicsDriverIdentity
{
public:
    static QString read();
};
