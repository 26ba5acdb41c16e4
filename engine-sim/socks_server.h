#pragma once

#include "socket_fd.h"
#include "stop_signal.h"

#include <atomic>
#include <list>
#include <memory>
#include <string>
#include <thread>

class HostPort;
class TrafficCounters;

// The engine's local SOCKS5 listener: one accept thread, one thread per
// client connection. close() ends every connection and joins every thread.
class SocksServer
{
public:
    explicit SocksServer(std::shared_ptr<TrafficCounters> counters);
    ~SocksServer();
    SocksServer(const SocksServer &) = delete;
    SocksServer &operator=(const SocksServer &) = delete;

    // Binds and starts serving; returns "" or the reason it could not.
    std::string open(const HostPort &listen);
    // The address really bound, as host:port (the real port when 0 was asked for).
    const std::string &boundAddress() const { return _boundAddress; }
    void close();

private:
    struct Worker
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    std::string _bind(const HostPort &listen);
    std::string _describeBound() const;
    void _acceptLoop();
    void _startSession(SocketFd client);
    void _joinWorkers(bool onlyFinished);

    std::shared_ptr<TrafficCounters> _counters;
    StopSignal _stop;
    SocketFd _listener;
    std::string _boundAddress;
    std::thread _acceptThread;
    std::list<Worker> _workers; // owned by the accept thread until it is joined
};
