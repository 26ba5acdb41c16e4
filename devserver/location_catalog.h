#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// The exit locations: countries, their cities and the servers in each. Every
// server's address is a loopback node listener (NodeListeners) whose greeting
// delay stands in for the distance to that city.
class LocationCatalog
{
public:
    struct Server
    {
        std::string id;
        std::string country;
        std::string region;
        std::string city;
        std::string hostname; // TLS server name
        std::string jurisdiction;
        bool trafficLog = false;
        int retentionDays = 0;
        std::chrono::milliseconds delay{0};
        std::string host; // 127.0.0.1:<port> once the listeners run
    };

    struct Selection
    {
        std::string country;
        std::string city;
        std::string serverId;
    };

    LocationCatalog();

    std::vector<std::chrono::milliseconds> delays() const;
    // Gives each server, in catalog order, the port of its listener.
    void assignPorts(const std::vector<std::uint16_t> &ports);

    // The body of GET /v1/locations.
    nlohmann::ordered_json catalogBody() const;
    // The servers a config hands out for a selection: the chosen server, the
    // servers of the chosen city or country, or the best few overall. A free
    // plan cannot pick a single server; a selection naming nothing known falls
    // back to the best servers.
    std::vector<Server> serversFor(const Selection &selection, bool paidPlan) const;
    const std::vector<Server> &servers() const { return _servers; }

    static int scoreFor(const Server &server);

private:
    nlohmann::ordered_json _serverJson(const Server &server) const;
    nlohmann::ordered_json _cityJson(const std::string &country, const std::string &city) const;
    static std::string _trafficLogStatus(const std::vector<const Server *> &servers);
    static int _maxRetention(const std::vector<const Server *> &servers);
    std::vector<Server> _best(std::size_t count) const;

    std::vector<Server> _servers;
};
