#pragma once

#include "account/location_city.h"

#include <QList>
#include <QString>

// One country of the public location catalog.
struct LocationCountry
{
    QString code; // ISO 3166 code
    qint64 nodeCount = 0;
    qint64 bestScore = 0;
    QList<LocationCity> cities;

    static LocationCountry fromJson(const JsonReader::Json &object);
    // The catalog answer: its "countries" list (missing means empty).
    static QList<LocationCountry> listFromJson(const JsonReader::Json &object);

    bool operator==(const LocationCountry &) const = default;
};
