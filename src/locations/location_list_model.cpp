/*
 * Flattens a catalog of countries, cities and servers into one list in which a country's header
 * row is followed by its server rows while it is open. setCatalog() builds the sorted countries
 * and an index from server id to position; _rebuildRows() derives the visible rows from them, the
 * plan and the set of expanded codes. Each row holds only a country index and an entry index, so
 * data() looks everything up on demand. Whatever changes the row count must be wrapped in the
 * matching begin and end calls, while the other setters only announce changed roles.
 */
#include "locations/location_list_model.h"

#include "util/country_names.h"

#include <algorithm>

namespace {

const QString countryKind = QStringLiteral("country");
const QString serverKind = QStringLiteral("server");

// The host without its port: the row title when the server has no name.
QString hostAddress(const QString &host)
{
    // Cuts at the first colon, so "node:443" gives "node"; text without a colon is returned whole.
    const qsizetype colon = host.indexOf(QLatin1Char(':'));
    return colon < 0 ? host : host.left(colon);
}

} // namespace

LocationListModel::LocationListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int LocationListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: only the invalid root index has children.
    return parent.isValid() ? 0 : int(_rows.size());
}

QHash<int, QByteArray> LocationListModel::roleNames() const
{
    return {
        {KindRole, "kind"},
        {CountryCodeRole, "countryCode"},
        {CountryNameRole, "countryName"},
        {NodeCountRole, "nodeCount"},
        {BestScoreRole, "bestScore"},
        {BestLatencyRole, "bestLatency"},
        {CountrySelectedRole, "countrySelected"},
        {EmphasisedRole, "emphasised"},
        {CanExpandRole, "canExpand"},
        {ExpandedRole, "expanded"},
        {CardEndRole, "cardEnd"},
        {ServerIdRole, "serverId"},
        {ServerTitleRole, "serverTitle"},
        {CityNameRole, "cityName"},
        {LawRole, "law"},
        {ScoreRole, "score"},
        {HasLatencyRole, "hasLatency"},
        {LatencyRole, "latency"},
        {ServerSelectedRole, "serverSelected"},
        {PickLabelRole, "pickLabel"},
    };
}

QVariant LocationListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const Row &row = _rows.at(index.row());
    const Country &country = _countries.at(row.country);
    // An invalid QVariant means the role is not a shared one, so the lookup goes on to the server
    // roles. Shared roles must therefore never answer with an invalid value for a real row.
    if (const QVariant shared = _countryData(country, row, role); shared.isValid())
        return shared;
    // A header has entry -1 and no server behind it; this return also keeps -1 from being used as
    // an index below.
    if (row.entry < 0)
        return {};
    return _serverData(country, country.entries.at(row.entry), role);
}

// What the header and the server rows of a country have in common.
QVariant LocationListModel::_countryData(const Country &country, const Row &row, int role) const
{
    switch (role) {
    case KindRole:
        return row.entry < 0 ? countryKind : serverKind;
    case CountryCodeRole:
        return country.country.code;
    case CountryNameRole:
        return countryDisplayName(country.country.code, _language);
    case NodeCountRole:
        return country.country.nodeCount;
    case BestScoreRole:
        return country.country.bestScore;
    case BestLatencyRole:
        return _bestPing(country).value_or(-1);
    case CountrySelectedRole:
        return _countrySelected(country);
    case EmphasisedRole:
        return _emphasised(country);
    case CanExpandRole:
        return _canExpand(country);
    case ExpandedRole:
        return _expanded(country);
    case CardEndRole:
        // Marks the last row of a country's card. A closed header ends its own card; with three
        // servers open, the header answers false and only entry 2 answers true.
        return row.entry < 0 ? !_expanded(country) : row.entry == country.entries.size() - 1;
    default:
        return {};
    }
}

QVariant LocationListModel::_serverData(const Country &country, const Entry &entry, int role) const
{
    const LocationServer &server = entry.server;
    switch (role) {
    case ServerIdRole:
        return server.id;
    case ServerTitleRole:
        return server.hostname.isEmpty() ? hostAddress(server.host) : server.hostname;
    case CityNameRole:
        return entry.cityName;
    case LawRole: {
        const QString jurisdiction = server.jurisdiction.toUpper();
        // The jurisdiction is given only when it differs from the country's code, compared without
        // regard to case: "de" under "DE" yields an empty string.
        return jurisdiction == country.country.code.toUpper() ? QString() : jurisdiction;
    }
    case ScoreRole:
        return server.score;
    case HasLatencyRole:
        return _latencies.contains(server.id);
    case LatencyRole:
        return _latencies.value(server.id, -1);
    case ServerSelectedRole:
        // The server is optional in the selection, and an empty one equals no id, so choosing a
        // whole country marks none of its server rows.
        return _selection.country == country.country.code && _selection.server == server.id;
    case PickLabelRole:
        // Unlike the title, the label keeps the port when the host stands in for a missing name.
        return server.hostname.isEmpty() ? server.host : server.hostname;
    default:
        return {};
    }
}

// Replaces the countries but keeps the selection, latencies and expanded codes. These are keyed by
// id or code, not by position, so they apply again to whatever returns in the new catalog.
void LocationListModel::setCatalog(const QList<LocationCountry> &catalog)
{
    beginResetModel();
    _countries.clear();
    _probeTargets.clear();
    _serverPlaces.clear();
    for (const LocationCountry &country : catalog) {
        Country shown{country, {}};
        for (const LocationCity &city : country.cities) {
            for (const LocationServer &server : city.servers) {
                shown.entries.append({city.name, server});
                if (!server.host.isEmpty())
                    _probeTargets.append({server.id, server.host});
            }
        }
        _countries.append(std::move(shown));
    }
    // Highest score first; the stable sort leaves countries with equal scores in catalog order.
    std::stable_sort(_countries.begin(), _countries.end(), [](const Country &a, const Country &b) {
        return a.country.bestScore > b.country.bestScore;
    });
    // Positions are recorded only after the sort, since sorting moves the countries. An id maps to
    // a list because the same server may appear in more than one place.
    for (int c = 0; c < _countries.size(); ++c) {
        for (int e = 0; e < _countries.at(c).entries.size(); ++e)
            _serverPlaces[_countries.at(c).entries.at(e).server.id].append({c, e});
    }
    _rebuildRows();
    endResetModel();
    emit countriesChanged();
}

void LocationListModel::setPaid(bool paid)
{
    if (paid == _paid)
        return;
    // A plan that lost the right to pick servers closes every country.
    beginResetModel();
    _paid = paid;
    _rebuildRows();
    endResetModel();
}

void LocationListModel::setSelection(const LocationSelection &selection)
{
    if (selection == _selection)
        return;
    _selection = selection;
    _refreshAll();
}

void LocationListModel::setLatency(const QString &serverId, int latencyMs)
{
    // Stored even for an id the catalog does not hold, so the value is there if a later catalog
    // brings that server.
    _latencies.insert(serverId, latencyMs);
    for (const auto &[country, entry] : _serverPlaces.value(serverId)) {
        const int header = _headerRow(country);
        if (header < 0)
            continue;
        // The header shows the best latency of its servers, so it needs a refresh even while the
        // country is closed.
        emit dataChanged(index(header), index(header), {BestLatencyRole});
        if (_expanded(_countries.at(country))) {
            // Entry 0 sits directly under the header: with the header at row 4, entry 2 is row 7.
            const QModelIndex row = index(header + 1 + entry);
            emit dataChanged(row, row, {HasLatencyRole, LatencyRole});
        }
    }
}

void LocationListModel::setLanguage(const QString &language)
{
    if (language == _language)
        return;
    _language = language;
    if (!_rows.isEmpty())
        emit dataChanged(index(0), index(int(_rows.size()) - 1), {CountryNameRole});
}

std::optional<int> LocationListModel::bestPing(const QString &countryCode) const
{
    for (const Country &country : _countries) {
        if (country.country.code == countryCode)
            return _bestPing(country);
    }
    return std::nullopt;
}

QString LocationListModel::countryCodeAt(int row) const
{
    if (row < 0 || row >= _rows.size())
        return {};
    return _countries.at(_rows.at(row).country).country.code;
}

void LocationListModel::toggle(const QString &countryCode)
{
    const auto found = std::find_if(_countries.cbegin(), _countries.cend(), [&](const Country &c) {
        return c.country.code == countryCode;
    });
    if (found == _countries.cend())
        return;
    const int country = int(found - _countries.cbegin());
    // Taken before the set changes. The code is flipped even when the country cannot expand, and
    // the two states then compare equal, so no rows are inserted or removed.
    const bool wasOpen = _expanded(*found);
    if (!_expandedCodes.remove(countryCode))
        _expandedCodes.insert(countryCode);
    const bool isOpen = _expanded(*found);
    const int header = _headerRow(country);
    if (wasOpen != isOpen && !found->entries.isEmpty()) {
        // The range covers the server rows alone. A header at row 3 with two servers gives rows 4
        // to 5, for opening and closing alike.
        const int first = header + 1;
        const int last = header + int(found->entries.size());
        if (isOpen)
            beginInsertRows({}, first, last);
        else
            beginRemoveRows({}, first, last);
        // Must run between the begin and end calls, and must change exactly the announced range,
        // or attached views lose track of their rows.
        _rebuildRows();
        if (isOpen)
            endInsertRows();
        else
            endRemoveRows();
    }
    // The header's row number still holds here, because only rows below it came or went.
    emit dataChanged(index(header), index(header), {ExpandedRole, CardEndRole});
}

QVariantMap LocationListModel::serverChoiceAt(int row) const
{
    if (row < 0 || row >= _rows.size() || _rows.at(row).entry < 0)
        return {};
    const Country &country = _countries.at(_rows.at(row).country);
    const Entry &entry = country.entries.at(_rows.at(row).entry);
    return {{QStringLiteral("country"), country.country.code},
            {QStringLiteral("city"), entry.cityName},
            {QStringLiteral("server"), entry.server.id},
            {QStringLiteral("label"), _serverData(country, entry, PickLabelRole)}};
}

// A country with a single server has nothing to choose from, so it stays closed on every plan.
bool LocationListModel::_canExpand(const Country &country) const
{
    return _paid && country.entries.size() > 1;
}

bool LocationListModel::_expanded(const Country &country) const
{
    // Losing the paid plan hides the open state without erasing it: the codes stay in the set, and
    // those countries open again once the plan returns.
    return _canExpand(country) && _expandedCodes.contains(country.country.code);
}

bool LocationListModel::_countrySelected(const Country &country) const
{
    // True only when the country was chosen as a whole; _emphasised() also holds when one of its
    // servers was picked.
    return _selection.country == country.country.code && !_selection.server;
}

bool LocationListModel::_emphasised(const Country &country) const
{
    return _selection.country == country.country.code;
}

std::optional<int> LocationListModel::_bestPing(const Country &country) const
{
    std::optional<int> best;
    for (const Entry &entry : country.entries) {
        const auto found = _latencies.constFind(entry.server.id);
        // Servers without a measurement and those with a negative one do not count. Readings of
        // -1, 80 and 45 give 45; if none qualifies, the result is empty.
        if (found == _latencies.cend() || *found < 0)
            continue;
        if (!best || *found < *best)
            best = *found;
    }
    return best;
}

void LocationListModel::_rebuildRows()
{
    _rows.clear();
    for (int c = 0; c < _countries.size(); ++c) {
        _rows.append({c, -1});
        if (!_expanded(_countries.at(c)))
            continue;
        for (int e = 0; e < _countries.at(c).entries.size(); ++e)
            _rows.append({c, e});
    }
}

int LocationListModel::_headerRow(int country) const
{
    // Headers come in country order, so the search can halve the list.
    const auto found = std::lower_bound(_rows.cbegin(), _rows.cend(), country,
                                        [](const Row &row, int c) { return row.country < c; });
    return found == _rows.cend() || found->country != country ? -1 : int(found - _rows.cbegin());
}

void LocationListModel::_refreshAll()
{
    // An empty model has no first or last index to announce.
    if (_rows.isEmpty())
        return;
    emit dataChanged(index(0), index(int(_rows.size()) - 1),
                     {CountrySelectedRole, EmphasisedRole, ServerSelectedRole});
}
