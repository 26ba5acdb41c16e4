#pragma once

#include "util/json_reader.h"

// One point of a usage series. Its "ts" is checked (a strict date) but not
// kept: the points keep the server's order and the screen spaces them evenly.
struct UsagePoint
{
    qint64 bytes = 0;

    static UsagePoint fromJson(const JsonReader::Json &object);
};
