/*
 * Builds a fixed list of simulated servers from a table of cities and answers two questions about
 * it: what the whole catalog looks like as JSON, and which servers a selection gets. The order of
 * _servers is shared knowledge, since delays() and assignPorts() match listeners to servers by
 * position. Hosts are filled in by assignPorts(), so it has to run before server entries are
 * handed out. Scores and the order of chosen servers both come from the simulated delay.
 */
#include "location_catalog.h"

#include <algorithm>

namespace {

using Json = nlohmann::ordered_json;
using std::chrono::milliseconds;

// Auto and a bare country selection hand out this many servers.
constexpr std::size_t kAutoServers = 3;

// One row stands for a city and expands into as many servers as its count says. A country may have
// several rows, as "de" and "us" do; the catalog joins them by country code.
struct CitySeed
{
    const char *country;
    const char *region;
    const char *city;
    const char *code; // short city code for ids and host names
    int delayMs; // simulated distance from a user in central Europe
    int servers;
    const char *jurisdiction; // empty: the country itself
};

// Seventeen countries, 19 cities, 25 servers, with a spread of distances.
const CitySeed kCities[] = {
    {"de", "europe", "Frankfurt", "fra", 14, 3, ""},
    {"de", "europe", "Berlin", "ber", 19, 1, ""},
    {"nl", "europe", "Amsterdam", "ams", 17, 2, ""},
    {"fi", "europe", "Helsinki", "hel", 34, 1, ""},
    {"se", "europe", "Stockholm", "sto", 29, 1, ""},
    {"ch", "europe", "Zurich", "zrh", 22, 1, ""},
    {"fr", "europe", "Paris", "par", 25, 1, ""},
    {"gb", "europe", "London", "lon", 28, 2, ""},
    {"pl", "europe", "Warsaw", "waw", 31, 1, ""},
    {"kz", "asia", "Almaty", "ala", 88, 1, ""},
    {"tr", "europe", "Istanbul", "ist", 57, 1, ""},
    {"ae", "middle_east", "Dubai", "dxb", 109, 1, "nl"},
    {"us", "north_america", "New York", "nyc", 96, 2, ""},
    {"us", "north_america", "Los Angeles", "lax", 152, 2, ""},
    {"ca", "north_america", "Toronto", "yyz", 103, 1, ""},
    {"jp", "asia", "Tokyo", "tyo", 214, 1, ""},
    {"sg", "asia", "Singapore", "sin", 181, 1, ""},
    {"au", "oceania", "Sydney", "syd", 283, 1, ""},
    {"br", "south_america", "Sao Paulo", "gru", 227, 1, ""},
};

std::string twoDigits(int n)
{
    // Pads numbers below ten, so 1 becomes "01" and ids in a city keep the same length up to 99
    // servers.
    return (n < 10 ? "0" : "") + std::to_string(n);
}

} // namespace

LocationCatalog::LocationCatalog()
{
    for (const auto &seed : kCities) {
        // Numbering starts at 1, which leaves the first server at the delay of the row. Frankfurt
        // gives de-fra-01, de-fra-02 and de-fra-03 at 14, 17 and 20 ms.
        for (int i = 1; i <= seed.servers; ++i) {
            Server server;
            server.id = std::string(seed.country) + "-" + seed.code + "-" + twoDigits(i);
            server.country = seed.country;
            server.region = seed.region;
            server.city = seed.city;
            server.hostname = server.id + ".nodes.korvex.net";
            // Dubai is the row with its own value: its server lies in "ae" but reports "nl".
            server.jurisdiction = *seed.jurisdiction ? seed.jurisdiction : seed.country;
            // Later servers of a city sit a little further away, so none tie.
            server.delay = milliseconds(seed.delayMs + 3 * (i - 1));
            _servers.push_back(server);
        }
    }
    // One logging server keeps the "mixed" and "all" traffic-log states in view.
    for (auto &server : _servers) {
        // us-lax-02 is one of two servers in Los Angeles and one of four in the country, so both
        // levels show "mixed" with 7 days. sg-sin-01 is the only server of its country and city,
        // so both show "all" with 14 days. A change to the table that renames these ids would
        // silently remove the logging states.
        if (server.id == "us-lax-02" || server.id == "sg-sin-01") {
            server.trafficLog = true;
            server.retentionDays = server.id == "sg-sin-01" ? 14 : 7;
        }
    }
}

// Returned in the order of _servers, one entry per server; the ports given to assignPorts() must
// follow the same order.
std::vector<milliseconds> LocationCatalog::delays() const
{
    std::vector<milliseconds> delays;
    for (const auto &server : _servers)
        delays.push_back(server.delay);
    return delays;
}

void LocationCatalog::assignPorts(const std::vector<std::uint16_t> &ports)
{
    // Stops at the shorter list, so a server without a port keeps the host it had.
    for (std::size_t i = 0; i < _servers.size() && i < ports.size(); ++i)
        _servers[i].host = "127.0.0.1:" + std::to_string(ports[i]);
}

int LocationCatalog::scoreFor(const Server &server)
{
    // Loses one point per full 3 ms: 14 ms gives 100 - 4 = 96 and 283 ms gives 100 - 94 = 6. From
    // 297 ms on the score stays at 1, so a listed server does not drop to 0.
    return std::max(1, 100 - static_cast<int>(server.delay.count()) / 3);
}

Json LocationCatalog::catalogBody() const
{
    Json countries = Json::array();
    std::vector<std::string> seen;
    for (const auto &server : _servers) {
        // Each country is written once, at its first server, which keeps the countries in table
        // order. The inner loop then gathers its servers from the whole list, so the rows of a
        // country need not be neighbours.
        if (std::find(seen.begin(), seen.end(), server.country) != seen.end())
            continue;
        seen.push_back(server.country);
        std::vector<const Server *> members;
        std::vector<std::string> cityNames;
        for (const auto &other : _servers) {
            if (other.country != server.country)
                continue;
            members.push_back(&other);
            if (std::find(cityNames.begin(), cityNames.end(), other.city) == cityNames.end())
                cityNames.push_back(other.city);
        }
        Json country;
        country["code"] = server.country;
        country["region"] = server.region;
        country["node_count"] = members.size();
        // Starting from 0 works because scores are at least 1. For "de" the four servers score 96,
        // 95, 94 and 94, so the best is 96.
        int best = 0;
        for (const auto *member : members)
            best = std::max(best, scoreFor(*member));
        country["best_score"] = best;
        country["cities"] = Json::array();
        for (const auto &name : cityNames)
            country["cities"].push_back(_cityJson(server.country, name));
        country["traffic_log_status"] = _trafficLogStatus(members);
        country["traffic_log_max_retention_days"] = _maxRetention(members);
        countries.push_back(std::move(country));
    }
    Json body;
    body["countries"] = std::move(countries);
    return body;
}

Json LocationCatalog::_cityJson(const std::string &country, const std::string &city) const
{
    std::vector<const Server *> members;
    for (const auto &server : _servers) {
        // Both names are compared, so cities of the same name in two countries would stay apart.
        if (server.country == country && server.city == city)
            members.push_back(&server);
    }
    Json json;
    json["name"] = city;
    json["node_count"] = members.size();
    int best = 0;
    json["servers"] = Json::array();
    for (const auto *member : members) {
        best = std::max(best, scoreFor(*member));
        json["servers"].push_back(_serverJson(*member));
    }
    json["best_score"] = best;
    json["traffic_log_status"] = _trafficLogStatus(members);
    json["traffic_log_max_retention_days"] = _maxRetention(members);
    return json;
}

Json LocationCatalog::_serverJson(const Server &server) const
{
    Json json;
    json["id"] = server.id;
    json["host"] = server.host;
    json["hostname"] = server.hostname;
    json["score"] = scoreFor(server);
    json["jurisdiction"] = server.jurisdiction;
    json["traffic_log_enabled"] = server.trafficLog;
    json["traffic_log_retention_days"] = server.retentionDays;
    return json;
}

std::string LocationCatalog::_trafficLogStatus(const std::vector<const Server *> &servers)
{
    const auto logging = std::count_if(servers.begin(), servers.end(),
                                       [](const Server *s) { return s->trafficLog; });
    // An empty list also ends here; without this test first, 0 of 0 would be reported as "all".
    if (logging == 0)
        return "none";
    return logging == static_cast<long>(servers.size()) ? "all" : "mixed";
}

int LocationCatalog::_maxRetention(const std::vector<const Server *> &servers)
{
    int most = 0;
    for (const auto *server : servers)
        most = std::max(most, server->retentionDays);
    return most;
}

std::vector<LocationCatalog::Server> LocationCatalog::serversFor(const Selection &selection,
                                                                 bool paidPlan) const
{
    // A single server can be picked only on a paid plan. Without one, or when the id is unknown,
    // the id is ignored and the country and city decide.
    if (paidPlan && !selection.serverId.empty()) {
        for (const auto &server : _servers) {
            if (server.id == selection.serverId)
                return {server};
        }
    }
    std::vector<Server> chosen;
    for (const auto &server : _servers) {
        // An empty city takes every server of the country, so "us" alone gives four: 96 and 99 ms
        // in New York, then 152 and 155 ms in Los Angeles.
        if (server.country == selection.country
            && (selection.city.empty() || server.city == selection.city))
            chosen.push_back(server);
    }
    // An empty or unknown country, or a city that is not in the country, ends here and gets the
    // nearest servers overall. Only this fallback is cut to kAutoServers.
    if (chosen.empty())
        return _best(kAutoServers);
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Server &a, const Server &b) { return a.delay < b.delay; });
    return chosen;
}

std::vector<LocationCatalog::Server> LocationCatalog::_best(std::size_t count) const
{
    // Sorts a copy, because the order of _servers ties servers to their ports.
    std::vector<Server> sorted = _servers;
    // Stable, so equal delays keep table order and the result does not vary. The nearest three are
    // de-fra-01 at 14 ms, then de-fra-02 and nl-ams-01, both at 17 ms.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Server &a, const Server &b) { return a.delay < b.delay; });
    // The minimum keeps resize() from adding blank servers when more are asked for than exist.
    sorted.resize(std::min(count, sorted.size()));
    return sorted;
}
