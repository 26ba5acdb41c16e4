#pragma once

#include "util/json_reader.h"

#include <QString>

// One exit server of the location catalog.
struct LocationServer
{
    QString id;
    QString host; // the server address, as in the config's nodes
    QString hostname; // the TLS server name
    qint64 score = 0;
    QString jurisdiction;
    bool trafficLogEnabled = false;

    static LocationServer fromJson(const JsonReader::Json &object);

    bool operator==(const LocationServer &) const = default;
};
