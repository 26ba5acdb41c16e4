#pragma once

#include "location_catalog.h"

#include <nlohmann/json.hpp>

#include <string>

// The client configuration of one account for one location selection: the
// tunnel credentials, the nodes to use and the routing-policy preferences,
// with an entity tag that changes exactly when the body does.
class ClientConfig
{
public:
    struct Request
    {
        LocationCatalog::Selection exit;
        LocationCatalog::Selection entry;
    };

    static nlohmann::ordered_json build(const nlohmann::ordered_json &account,
                                        const LocationCatalog &catalog, const Request &request);
    // A strong entity tag (quoted) over the body's exact text.
    static std::string entityTag(const nlohmann::ordered_json &config);
    // True when an If-None-Match header value names the tag (or is "*").
    static bool matches(const std::string &ifNoneMatch, const std::string &tag);

private:
    static nlohmann::ordered_json _nodes(const LocationCatalog &catalog,
                                         const LocationCatalog::Selection &selection, bool paid);
};
