#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

class StopSignal;
class TrafficCounters;

// The in-tunnel speed test endpoint, answered inside the engine instead of by
// a server: port 1 streams data to the client, port 2 swallows data and
// answers with the count, port 3 echoes 8-byte probes. Every connection opens
// with a 4-byte header: version 1, the requested seconds, two zero bytes.
class SpeedEndpoint
{
public:
    static constexpr const char *address = "198.18.0.1";
    static constexpr std::uint16_t downloadPort = 1;
    static constexpr std::uint16_t uploadPort = 2;
    static constexpr std::uint16_t echoPort = 3;

    static bool answers(const std::string &host, std::uint16_t port);

    SpeedEndpoint(int client, std::uint16_t port, const StopSignal &stop, TrafficCounters &counters);

    // Serves the connection until the test is over, the client goes away or
    // the tunnel stops. The caller closes the socket afterwards.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    std::optional<std::chrono::seconds> _readHeader();
    void _download(std::chrono::seconds duration);
    void _upload(std::chrono::seconds duration);
    void _echo();
    bool _readUploadChunk(std::uint64_t limit, std::uint64_t &received, bool &ended);
    bool _discardIncoming();
    void _sendCount(std::uint64_t received);

    int _client;
    std::uint16_t _port;
    const StopSignal &_stop;
    TrafficCounters &_counters;
};
