/*
 * Ties a descriptor's lifetime to an object, with -1 standing for "owns nothing", so that
 * moved-from and reset objects close nothing.
 */
#pragma once

#include <unistd.h>

#include <utility>

// Owns one file descriptor and closes it when it goes; movable, not copyable.
class SocketFd
{
public:
    SocketFd() = default;
    explicit SocketFd(int fd) : _fd(fd) {}
    ~SocketFd() { reset(); }

    SocketFd(SocketFd &&other) noexcept : _fd(std::exchange(other._fd, -1)) {}
    SocketFd &operator=(SocketFd &&other) noexcept
    {
        // Without this check a self-move would close the very descriptor it is meant to keep.
        if (this != &other) {
            reset();
            _fd = std::exchange(other._fd, -1);
        }
        return *this;
    }
    SocketFd(const SocketFd &) = delete;
    SocketFd &operator=(const SocketFd &) = delete;

    int get() const { return _fd; }
    bool valid() const { return _fd >= 0; }

    void reset()
    {
        if (_fd >= 0)
            ::close(_fd);
        _fd = -1;
    }

private:
    int _fd = -1;
};
