#pragma once

#include <QMetaType>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// The user's choice of exit and entry location. Every field is optional; the
// empty selection leaves the choice to the server.
struct LocationSelection
{
    Q_GADGET
    Q_PROPERTY(QString country READ countryText)
    Q_PROPERTY(QString city READ cityText)
    Q_PROPERTY(QString server READ serverText)
    Q_PROPERTY(QString entryCountry READ entryCountryText)
    Q_PROPERTY(QString entryCity READ entryCityText)
    Q_PROPERTY(QString entryServer READ entryServerText)
    Q_PROPERTY(bool empty READ isEmpty)

public:
    std::optional<QString> country;
    std::optional<QString> city;
    std::optional<QString> server;
    std::optional<QString> entryCountry;
    std::optional<QString> entryCity;
    std::optional<QString> entryServer;

    bool isEmpty() const;

    // Only the present fields, in the stored order.
    nlohmann::ordered_json toJson() const;
    // Each key is optional text; throws JsonReader::TypeError on another kind
    // and when `object` is not an object.
    static LocationSelection fromJson(const nlohmann::ordered_json &object);
    // From QML: a map with any of the six field names; empty texts count as
    // absent.
    static LocationSelection fromVariantMap(const QVariantMap &map);

    QString countryText() const { return country.value_or(QString()); }
    QString cityText() const { return city.value_or(QString()); }
    QString serverText() const { return server.value_or(QString()); }
    QString entryCountryText() const { return entryCountry.value_or(QString()); }
    QString entryCityText() const { return entryCity.value_or(QString()); }
    QString entryServerText() const { return entryServer.value_or(QString()); }

    bool operator==(const LocationSelection &) const = default;
};

Q_DECLARE_METATYPE(LocationSelection)
