#include "sim_engine.h"

#include "fault_injection.h"
#include "host_port.h"
#include "sim_log.h"
#include "socks_server.h"
#include "start_request.h"
#include "traffic_counters.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <thread>

namespace {

constexpr const char *kCancelledText = "start cancelled: the tunnel was stopped while starting";
// Where the desktop VPN start listens: any free port, loopback only.
constexpr const char *kDesktopListen = "127.0.0.1:0";

const char *modeName(TunnelMode mode)
{
    return mode == TunnelMode::Listener ? "listener" : "desktop-vpn";
}

} // namespace

SimEngine &SimEngine::instance()
{
    // Never destroyed: connection threads of a tunnel left running at exit must
    // not find the engine gone, and a joinable thread must never be destroyed.
    static auto *engine = new SimEngine;
    return *engine;
}

SimEngine::SimEngine() = default;
SimEngine::~SimEngine() = default;

std::string SimEngine::start(std::string_view requestJson, TunnelMode mode)
{
    std::uint64_t generation = 0;
    {
        const std::lock_guard lock(_stateMutex);
        generation = _stopGeneration;
    }

    std::string error;
    const auto request = StartRequest::parse(requestJson, error);
    if (!request) {
        SimLog::line("start rejected: " + error);
        return error;
    }
    SimLog::line("tunnel start: server=" + request->server() + " transport="
                 + request->transport() + " mode=" + modeName(mode));
    if (!request->bypassedDomains().empty()) {
        std::string domains;
        for (const auto &domain : request->bypassedDomains())
            domains += (domains.empty() ? "" : ", ") + domain;
        SimLog::line("split tunnel: domains past the tunnel: " + domains);
    }

    if (auto fault = _awaitStartFaults(generation)) {
        SimLog::line("start failed: " + *fault);
        return *fault;
    }

    const std::lock_guard lifecycle(_lifecycleMutex);
    if (_cancelledLocked(generation)) {
        SimLog::line(kCancelledText);
        return kCancelledText;
    }
    _tearDown(); // a start while running replaces the running tunnel
    return _bringUp(*request, mode);
}

std::string SimEngine::stop()
{
    // A slow stop, for a client that must not wait on it; the tunnel stays
    // up meanwhile, as a real one tearing down would.
    if (const auto delay = FaultInjection::stopDelay(); delay.count() > 0)
        std::this_thread::sleep_for(delay);
    {
        const std::lock_guard lock(_stateMutex);
        ++_stopGeneration;
    }
    _stopRequested.notify_all();

    const std::lock_guard lifecycle(_lifecycleMutex);
    _tearDown();
    return {};
}

std::optional<std::string> SimEngine::_awaitStartFaults(std::uint64_t generation)
{
    std::unique_lock lock(_stateMutex);
    const auto cancelled = [this, generation] { return _cancelled(generation); };

    if (const auto delay = FaultInjection::startDelay(); delay.count() > 0) {
        lock.unlock();
        SimLog::line("start held back " + std::to_string(delay.count())
                     + " ms (KORVEX_SIM_START_DELAY_MS)");
        lock.lock();
        if (_stopRequested.wait_for(lock, delay, cancelled))
            return kCancelledText;
    }
    if (FaultInjection::startHangs()) {
        // Only a stop ends it; the client's start runs on a thread of its own,
        // which simply dies with the process if no stop ever comes.
        lock.unlock();
        SimLog::line("start held back (KORVEX_SIM_START_HANG) until the tunnel is stopped");
        lock.lock();
        _stopRequested.wait(lock, cancelled);
        return kCancelledText;
    }
    return FaultInjection::startError();
}

bool SimEngine::_cancelled(std::uint64_t generation) const
{
    return _stopGeneration != generation;
}

bool SimEngine::_cancelledLocked(std::uint64_t generation) const
{
    const std::lock_guard lock(_stateMutex);
    return _cancelled(generation);
}

std::string SimEngine::_bringUp(const StartRequest &request, TunnelMode mode)
{
    Run run;
    run.mode = mode;
    run.counters = std::make_shared<TrafficCounters>();
    // There is no system-wide tunnel here: the desktop VPN start gets a
    // listener on a free loopback port too, so that traffic meant for the
    // tunnel (the speed test's endpoint) has a way in that stays on this
    // machine instead of following the host's routes out.
    const std::string listen = mode == TunnelMode::Listener ? request.listen() : kDesktopListen;
    if (auto error = _openListener(run, listen); !error.empty()) {
        SimLog::line("start failed: " + error);
        return error;
    }
    run.startedAt = std::chrono::steady_clock::now();
    const auto listening = run.listenAddress;
    {
        const std::lock_guard lock(_stateMutex);
        _run = std::move(run);
        _killSwitch = request.killSwitch();
    }
    SimLog::line(mode == TunnelMode::Listener
                     ? "tunnel up, SOCKS5 listening on " + listening
                     : "tunnel up in desktop VPN mode, SOCKS5 listening on " + listening);
    return {};
}

std::string SimEngine::_openListener(Run &run, const std::string &listen)
{
    const auto address = HostPort::parse(listen, {.defaultPort = std::nullopt, .allowPortZero = true});
    if (!address)
        return "invalid listen address \"" + listen + "\": expected host:port";
    auto server = std::make_unique<SocksServer>(run.counters);
    if (auto error = server->open(*address); !error.empty())
        return error;
    run.listenAddress = server->boundAddress();
    run.server = std::move(server);
    return {};
}

void SimEngine::_tearDown()
{
    std::optional<Run> previous;
    {
        const std::lock_guard lock(_stateMutex);
        previous.swap(_run);
    }
    if (!previous)
        return;
    // Outside the state lock: joining connection threads may take a moment and
    // statistics must keep answering meanwhile.
    if (previous->server)
        previous->server->close();
    SimLog::line("tunnel stopped: up=" + std::to_string(previous->counters->bytesUp.load())
                 + " down=" + std::to_string(previous->counters->bytesDown.load()));
}

std::string SimEngine::statsJson() const
{
    const std::lock_guard lock(_stateMutex);
    if (!_run)
        return "{}";
    const auto &counters = *_run->counters;
    const auto uptime = std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::steady_clock::now() - _run->startedAt);

    nlohmann::ordered_json stats;
    stats["bytes_up"] = counters.bytesUp.load();
    stats["bytes_down"] = counters.bytesDown.load();
    stats["connected"] = true;
    stats["conn_state"] = _reconnecting(*_run) ? "reconnecting" : "connected";
    stats["active_streams"] = std::max<std::int64_t>(0, counters.activeStreams.load());
    stats["connection_count"] = counters.connectionCount.load();
    stats["kill_switch"] = _killSwitch;
    stats["uptime_seconds"] = uptime.count();
    return stats.dump();
}

std::string SimEngine::connectionState() const
{
    const std::lock_guard lock(_stateMutex);
    if (!_run)
        return "disconnected";
    return _reconnecting(*_run) ? "reconnecting" : "connected";
}

std::string SimEngine::listenAddress() const
{
    const std::lock_guard lock(_stateMutex);
    return _run ? _run->listenAddress : std::string();
}

std::string SimEngine::setKillSwitch(bool enabled)
{
    {
        const std::lock_guard lock(_stateMutex);
        _killSwitch = enabled;
    }
    SimLog::line(std::string("kill switch ") + (enabled ? "on" : "off"));
    return {};
}

std::string SimEngine::setDnsUpstream(std::string_view upstream)
{
    const auto address = HostPort::parse(upstream, {});
    if (!address)
        return "invalid DNS upstream \"" + std::string(upstream) + "\": expected host:port";
    {
        const std::lock_guard lock(_stateMutex);
        _dnsUpstream = address->toString();
    }
    SimLog::line("DNS upstream set to " + address->toString());
    return {};
}

std::string SimEngine::policyStatus() const
{
    bool running = false;
    {
        const std::lock_guard lock(_stateMutex);
        running = _run.has_value();
    }
    return _policy.statusJson(running);
}

bool SimEngine::_reconnecting(const Run &run) const
{
    const auto after = FaultInjection::reconnectingAfter();
    return after && std::chrono::steady_clock::now() - run.startedAt >= *after;
}
