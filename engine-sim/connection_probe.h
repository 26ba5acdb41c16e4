#pragma once

#include <string>
#include <string_view>

// One latency probe: a TCP connect to the server and one short probe line,
// timed up to the server's first answer (data or a close) when it comes within
// a short window, else up to the connect. The development account server's
// nodes answer after their simulated distance. The stand-in has no tunnel
// protocol, so SNI, fingerprint, transport and key play no part.
class ConnectionProbe
{
public:
    // {"latency_ms": N} on success, {"error": "..."} otherwise.
    static std::string run(std::string_view server);

private:
    // Sends the probe line; true when the peer answered or closed within the window.
    static bool _awaitAnswer(int fd);
    static std::string _error(const std::string &message);
};
