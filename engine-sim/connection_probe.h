#pragma once

#include <string>
#include <string_view>

// One latency probe: a plain TCP connect to the server, timed. The stand-in
// has no tunnel protocol, so SNI, fingerprint, transport and key play no part.
class ConnectionProbe
{
public:
    // {"latency_ms": N} on success, {"error": "..."} otherwise.
    static std::string run(std::string_view server);

private:
    static std::string _error(const std::string &message);
};
