#pragma once

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

// Stand-ins for the tunnel nodes of the location catalog: one loopback TCP
// listener per node. Each accepted connection is answered with one line after
// the node's simulated network delay and then closed, so a latency probe that
// waits for the node's first answer measures a different distance per node.
// One thread serves them all.
class NodeListeners
{
public:
    NodeListeners() = default;
    ~NodeListeners();
    NodeListeners(const NodeListeners &) = delete;
    NodeListeners &operator=(const NodeListeners &) = delete;

    // Binds one listener per delay on 127.0.0.1 (free ports); returns the ports
    // in the same order, or an empty list when a bind failed.
    std::vector<std::uint16_t> start(const std::vector<std::chrono::milliseconds> &delays);
    void stop();

private:
    struct Pending
    {
        int fd;
        std::chrono::steady_clock::time_point due;
    };

    static int _listen(std::uint16_t &port);
    void _run();
    void _acceptFrom(std::size_t index);
    void _greetDue();
    int _pollTimeoutMs() const;

    std::vector<int> _listeners;
    std::vector<std::chrono::milliseconds> _delays;
    std::vector<Pending> _pending;
    int _wake[2] = {-1, -1};
    std::thread _thread;
};
