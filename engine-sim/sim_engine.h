#pragma once

#include "policy_state.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class SocksServer;
class StartRequest;
class TrafficCounters;

enum class TunnelMode { Listener, DesktopVpn };

// The stand-in engine's one state object. Every export may arrive on any
// thread at any time: quick queries only take _stateMutex for a moment;
// starts and stops are serialised by _lifecycleMutex, and a stop overtakes
// a start that has not finished (the start then reports that it was
// cancelled and leaves no tunnel behind).
class SimEngine
{
public:
    static SimEngine &instance();

    std::string start(std::string_view requestJson, TunnelMode mode);
    std::string stop();

    std::string statsJson() const;
    std::string connectionState() const;
    std::string listenAddress() const;
    std::string setKillSwitch(bool enabled);
    std::string setDnsUpstream(std::string_view upstream);
    std::string policyStatus() const;
    PolicyState &policy() { return _policy; }

private:
    struct Run
    {
        TunnelMode mode = TunnelMode::Listener;
        std::shared_ptr<TrafficCounters> counters;
        std::unique_ptr<SocksServer> server;
        std::string listenAddress;
        std::chrono::steady_clock::time_point startedAt;
    };

    SimEngine();
    ~SimEngine();

    std::optional<std::string> _awaitStartFaults(std::uint64_t generation);
    bool _cancelled(std::uint64_t generation) const; // caller holds _stateMutex
    bool _cancelledLocked(std::uint64_t generation) const;
    std::string _bringUp(const StartRequest &request, TunnelMode mode);
    std::string _openListener(Run &run, const std::string &listen);
    void _tearDown();
    bool _reconnecting(const Run &run) const;

    mutable std::mutex _stateMutex; // guards every member below but _lifecycleMutex and _policy
    std::condition_variable _stopRequested;
    std::uint64_t _stopGeneration = 0;
    std::optional<Run> _run;
    bool _killSwitch = false;
    std::string _dnsUpstream;

    std::mutex _lifecycleMutex;
    PolicyState _policy; // has its own lock
};
