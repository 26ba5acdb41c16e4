#pragma once

#include "account/account_provider.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>

// Where a server sits in the account's location catalog, as the connect page
// shows it. Bindings that call it also read AccountProvider.hasLocations, so
// they re-evaluate when a catalog arrives.
class LocationLookup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {countryCode, cityName, trafficLog} of the catalog server whose host
    // is `server` ("host:port", as the configuration holds it), or null.
    Q_INVOKABLE QVariant pathOf(AccountProvider *account, const QString &server) const
    {
        if (!account)
            return {};
        const std::optional<LocationPath> path = account->lookupLocationPathByHost(server);
        if (!path)
            return {};
        return QVariantMap{{QStringLiteral("countryCode"), path->country.code},
                           {QStringLiteral("cityName"), path->city.name},
                           {QStringLiteral("trafficLog"), path->server.trafficLogEnabled}};
    }
};
