#pragma once

#include "account/location_country.h"
#include "account/location_selection.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The country area of the locations view as one flat list, so that a
// catalog of thousands of servers scrolls with one small delegate per row:
// each country contributes its header row and, while expanded, one row per
// server. The rows of one country draw one card between them (cardStart,
// cardEnd). Countries are ordered by best score, highest first; servers keep
// the catalog's city and server order.
class LocationListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int countryCount READ countryCount NOTIFY countriesChanged)

public:
    enum Role {
        KindRole = Qt::UserRole + 1, // "country" or "server"
        CountryCodeRole, // as the server sent it
        CountryNameRole,
        NodeCountRole,
        BestScoreRole,
        BestLatencyRole, // -1 while the country has no working probe
        CountrySelectedRole,
        EmphasisedRole,
        CanExpandRole,
        ExpandedRole,
        CardEndRole,
        ServerIdRole,
        ServerTitleRole,
        CityNameRole,
        LawRole, // the upper-cased jurisdiction when it differs from the country
        ScoreRole,
        HasLatencyRole,
        LatencyRole,
        ServerSelectedRole,
        PickLabelRole,
    };
    Q_ENUM(Role)

    // One probe target: every server with a host, in catalog order.
    struct ProbeTarget
    {
        QString serverId;
        QString host;
    };

    explicit LocationListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setCatalog(const QList<LocationCountry> &catalog);
    void setPaid(bool paid);
    void setSelection(const LocationSelection &selection);
    // Stores one probe's result (-1: failed) and refreshes the rows showing it.
    void setLatency(const QString &serverId, int latencyMs);
    // The UI language the country names are given in; the rows shown are
    // renamed at once.
    void setLanguage(const QString &language);

    int countryCount() const { return int(_countries.size()); }
    QList<ProbeTarget> probeTargets() const { return _probeTargets; }
    // The smallest working latency among the country's servers.
    std::optional<int> bestPing(const QString &countryCode) const;

    // The row's country code, or empty for a row out of range.
    Q_INVOKABLE QString countryCodeAt(int row) const;
    // Adds the country to the expanded set, or takes it out; only a country
    // that can expand ever opens.
    Q_INVOKABLE void toggle(const QString &countryCode);
    // {country, city, server, label} for the server row, or an empty map.
    Q_INVOKABLE QVariantMap serverChoiceAt(int row) const;

signals:
    void countriesChanged();

private:
    struct Entry
    {
        QString cityName;
        LocationServer server;
    };
    struct Country
    {
        LocationCountry country;
        QList<Entry> entries;
    };
    struct Row
    {
        int country;
        int entry; // -1 for the header
    };

    QVariant _countryData(const Country &country, const Row &row, int role) const;
    QVariant _serverData(const Country &country, const Entry &entry, int role) const;
    bool _canExpand(const Country &country) const;
    bool _expanded(const Country &country) const;
    bool _countrySelected(const Country &country) const;
    bool _emphasised(const Country &country) const;
    std::optional<int> _bestPing(const Country &country) const;
    void _rebuildRows();
    int _headerRow(int country) const;
    void _refreshAll();

    QList<Country> _countries;
    QList<Row> _rows;
    QList<ProbeTarget> _probeTargets;
    // Server id to (country, entry), for the rows a probe result touches.
    QHash<QString, QList<QPair<int, int>>> _serverPlaces;
    QSet<QString> _expandedCodes;
    QHash<QString, int> _latencies;
    LocationSelection _selection;
    QString _language;
    bool _paid = false;
};
