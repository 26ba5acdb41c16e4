#include "connection_probe.h"

#include "host_port.h"
#include "sim_log.h"
#include "tcp_connector.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/socket.h>

namespace {

using namespace std::chrono_literals;

// Inside the client's own six-second limit for a latency probe.
constexpr auto kProbeTimeLimit = 4s;
// Location hosts may come without a port; tunnel servers listen on 443 then.
constexpr std::uint16_t kDefaultServerPort = 443;
// How long a connected peer may take to answer before the connect time stands.
// Well inside the probe's limit, and above the farthest simulated node.
constexpr auto kAnswerWindow = 1000ms;
constexpr char kProbeLine[] = "KORVEX-PROBE\n";

} // namespace

std::string ConnectionProbe::run(std::string_view server)
{
    const auto target = HostPort::parse(server, {.defaultPort = kDefaultServerPort});
    if (!target)
        return _error("invalid server address \"" + std::string(server) + "\"");

    const auto started = std::chrono::steady_clock::now();
    const auto outcome = TcpConnector::connect(*target, kProbeTimeLimit, nullptr);
    if (outcome.failure != TcpConnector::Failure::None) {
        SimLog::line("connection test to " + target->toString() + " failed: " + outcome.message);
        return _error(target->toString() + ": " + outcome.message);
    }
    auto answered = std::chrono::steady_clock::now();
    if (_awaitAnswer(outcome.socket.get()))
        answered = std::chrono::steady_clock::now();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(answered - started)
                            .count();
    // Rounded up: a probe that answered never reads as zero.
    const auto millis = (micros + 999) / 1000;
    SimLog::line("connection test to " + target->toString() + ": " + std::to_string(millis) + " ms");

    nlohmann::ordered_json result;
    result["latency_ms"] = millis;
    return result.dump();
}

bool ConnectionProbe::_awaitAnswer(int fd)
{
    if (::send(fd, kProbeLine, sizeof kProbeLine - 1, MSG_NOSIGNAL) < 0)
        return false;
    pollfd entry{fd, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWindow;
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0)
            return false;
        const int ready = ::poll(&entry, 1, static_cast<int>(left));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

std::string ConnectionProbe::_error(const std::string &message)
{
    nlohmann::ordered_json result;
    result["error"] = message;
    return result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
