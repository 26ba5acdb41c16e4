/*
 * Turns the JSON start request into a checked StartRequest or an error text. Wrongly typed text
 * fields and a missing or malformed server refuse the request, while the optional switch and
 * domain list are skipped when their type does not fit.
 */
#include "start_request.h"

#include "host_port.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::uint16_t kDefaultServerPort = 443;

// Reads an optional text field; a present value of another type is an error.
bool readText(const nlohmann::json &object, const char *key, std::string &target,
              std::string &error)
{
    // A missing or null field leaves target alone, so the member's default stays.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return true;
    if (!it->is_string()) {
        error = std::string("invalid start request: \"") + key + "\" must be a string";
        return false;
    }
    target = it->get<std::string>();
    return true;
}

} // namespace

std::optional<StartRequest> StartRequest::parse(std::string_view json, std::string &error)
{
    // With exceptions turned off, broken JSON comes back as a discarded value.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "invalid start request: not a JSON object";
        return std::nullopt;
    }

    StartRequest request;
    // Stops at the first bad field, so error names that one.
    if (!readText(document, "server", request._server, error)
        || !readText(document, "transport", request._transport, error)
        || !readText(document, "listen", request._listen, error))
        return std::nullopt;

    if (request._server.empty()) {
        error = "invalid start request: no server given";
        return std::nullopt;
    }
    // Only a check: the text is kept as given, and a server without a port passes because 443 is
    // assumed.
    if (!HostPort::parse(request._server, {.defaultPort = kDefaultServerPort})) {
        error = "invalid server address \"" + request._server + "\": expected host:port";
        return std::nullopt;
    }
    if (const auto it = document.find("kill_switch"); it != document.end() && it->is_boolean())
        request._killSwitch = it->get<bool>();
    if (const auto it = document.find("split_tunnel_domains"); it != document.end() && it->is_array()) {
        // Entries that are not strings are dropped one by one; the rest keep their order.
        for (const auto &domain : *it) {
            if (domain.is_string())
                request._bypassedDomains.push_back(domain.get<std::string>());
        }
    }
    return request;
}
