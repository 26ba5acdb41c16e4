/*
 * Builds the configuration body for an account and handles the entity tags that let a client skip
 * an unchanged one. The body depends on the account, the catalog and the selections, not on the
 * current time, so equal inputs give equal text and hence an equal tag.
 */
#include "client_config.h"

#include "dev_clock.h"
#include "secrets.h"

#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

constexpr std::int64_t kConfigLifetimeSeconds = 7 * 24 * 3600;

bool isPaid(const std::string &plan)
{
    return plan == "pro" || plan == "dedicated";
}

} // namespace

Json ClientConfig::build(const Json &account, const LocationCatalog &catalog,
                         const Request &request)
{
    const bool paid = isPaid(account["plan"].get<std::string>());
    const std::string issued = account["config_issued_at"].get<std::string>();
    Json config;
    config["version"] = 1;
    config["issued_at"] = issued;
    // Counted from the stored issue time, not from now: issued on the 1st, it expires on the 8th
    // however often it is built.
    config["expires_at"] = DevClock::iso(DevClock::parseIso(issued) + kConfigLifetimeSeconds);
    config["plan"] = account["plan"];
    config["tunnel"] = account["tunnel"];
    config["nodes"] = _nodes(catalog, request.exit, paid);
    const auto &entry = request.entry;
    // One filled field is enough; otherwise the key is left out entirely.
    if (!entry.country.empty() || !entry.city.empty() || !entry.serverId.empty())
        config["entry_nodes"] = _nodes(catalog, entry, paid);
    config["policy_disabled"] = account["policy"]["disabled"];
    config["policy_overlay"] = account["policy"]["overlay"];
    return config;
}

std::string ClientConfig::entityTag(const Json &config)
{
    // ordered_json dumps keys in insertion order, so reordering the assignments in build() changes
    // the tag.
    return "\"" + Secrets::sha256Hex(config.dump()).substr(0, 32) + "\"";
}

bool ClientConfig::matches(const std::string &ifNoneMatch, const std::string &tag)
{
    std::stringstream list(ifNoneMatch);
    std::string candidate;
    while (std::getline(list, candidate, ',')) {
        const auto first = candidate.find_first_not_of(' ');
        const auto last = candidate.find_last_not_of(' ');
        if (first == std::string::npos)
            continue;
        // Trims spaces: with first 1 and last 4, four characters remain.
        candidate = candidate.substr(first, last - first + 1);
        // Drops the weak marker, so W/"x" matches "x".
        if (candidate.rfind("W/", 0) == 0)
            candidate = candidate.substr(2);
        if (candidate == "*" || candidate == tag)
            return true;
    }
    return false;
}

Json ClientConfig::_nodes(const LocationCatalog &catalog,
                          const LocationCatalog::Selection &selection, bool paid)
{
    Json nodes = Json::array();
    for (const auto &server : catalog.serversFor(selection, paid)) {
        Json node;
        node["id"] = server.id;
        node["host"] = server.host;
        node["hostname"] = server.hostname;
        node["country"] = server.country;
        node["city"] = server.city;
        nodes.push_back(std::move(node));
    }
    return nodes;
}
