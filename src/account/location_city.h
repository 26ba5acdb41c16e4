#pragma once

#include "account/location_server.h"

#include <QList>
#include <QString>

// One city of the location catalog with its servers, in the server's order.
struct LocationCity
{
    QString name;
    QList<LocationServer> servers;

    static LocationCity fromJson(const JsonReader::Json &object);

    bool operator==(const LocationCity &) const = default;
};
