#include "connection_probe.h"

#include "host_port.h"
#include "sim_log.h"
#include "tcp_connector.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// Inside the client's own six-second limit for a latency probe.
constexpr auto kProbeTimeLimit = 4s;
// Location hosts may come without a port; tunnel servers listen on 443 then.
constexpr std::uint16_t kDefaultServerPort = 443;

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
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - started).count();
    // Rounded up: a probe that answered never reads as zero.
    const auto millis = (micros + 999) / 1000;
    SimLog::line("connection test to " + target->toString() + ": " + std::to_string(millis) + " ms");

    nlohmann::ordered_json result;
    result["latency_ms"] = millis;
    return result.dump();
}

std::string ConnectionProbe::_error(const std::string &message)
{
    nlohmann::ordered_json result;
    result["error"] = message;
    return result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
