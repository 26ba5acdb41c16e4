/*
 * Converts a location selection to and from stored JSON and reads one from a QML map. The kFields
 * table ties each key to its member, so the emptiness test and all conversions loop over the same
 * six fields.
 */
#include "account/location_selection.h"

#include "util/json_reader.h"

#include <QVariantMap>

#include <array>
#include <utility>

namespace {

using Field = std::optional<QString> LocationSelection::*;

// The stored key order, which is also the order of the config query.
constexpr std::array<std::pair<const char *, Field>, 6> kFields{{
    {"country", &LocationSelection::country},
    {"city", &LocationSelection::city},
    {"server", &LocationSelection::server},
    {"entry_country", &LocationSelection::entryCountry},
    {"entry_city", &LocationSelection::entryCity},
    {"entry_server", &LocationSelection::entryServer},
}};

// Matched to kFields by index, so both must keep the same order: index 3 pairs "entryCountry" with
// the member stored as "entry_country".
constexpr std::array<const char *, 6> kQmlNames{
    "country", "city", "server", "entryCountry", "entryCity", "entryServer"};

} // namespace

bool LocationSelection::isEmpty() const
{
    for (const auto &[key, field] : kFields) {
        // Presence is what counts: a field that holds empty text still makes the selection
        // non-empty.
        if (this->*field)
            return false;
    }
    return true;
}

nlohmann::ordered_json LocationSelection::toJson() const
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto &[key, field] : kFields) {
        if (this->*field)
            object[key] = (this->*field)->toStdString();
    }
    return object;
}

LocationSelection LocationSelection::fromJson(const nlohmann::ordered_json &object)
{
    const JsonReader reader(object);
    LocationSelection selection;
    for (const auto &[key, field] : kFields)
        selection.*field = reader.optionalString(key);
    return selection;
}

LocationSelection LocationSelection::fromVariantMap(const QVariantMap &map)
{
    LocationSelection selection;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        // A missing key gives an invalid QVariant, whose text is empty, so the field stays unset
        // just as for an empty value.
        const QString value = map.value(QString::fromLatin1(kQmlNames[i])).toString();
        if (!value.isEmpty())
            selection.*(kFields[i].second) = value;
    }
    return selection;
}
