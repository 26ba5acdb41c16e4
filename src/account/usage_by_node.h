#pragma once

#include "util/json_reader.h"

#include <QString>

// Traffic through one node in a period.
struct UsageByNode
{
    QString nodeId;
    QString hostname;
    QString region;
    qint64 bytesUp = 0;
    qint64 bytesDown = 0;

    static UsageByNode fromJson(const JsonReader::Json &object);
};
