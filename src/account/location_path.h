#pragma once

#include "account/location_country.h"

// Where one server sits in the location catalog.
struct LocationPath
{
    LocationCountry country;
    LocationCity city;
    LocationServer server;
};
