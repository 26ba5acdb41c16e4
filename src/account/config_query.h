#pragma once

#include <QString>

// The location choice a client-config fetch asks for. Empty fields are left
// out of the query.
struct ConfigQuery
{
    QString country;
    QString city;
    QString serverId;
    QString entryCountry;
    QString entryCity;
    QString entryServerId;
};
