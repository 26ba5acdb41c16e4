#include "stop_signal.h"

#include <poll.h>
#include <sys/eventfd.h>

#include <cstdint>

StopSignal::StopSignal()
    : _event(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

void StopSignal::raise()
{
    const std::uint64_t one = 1;
    // Never read back: the counter stays non-zero, so the fd stays readable.
    [[maybe_unused]] const auto written = ::write(_event.get(), &one, sizeof one);
}

bool StopSignal::raised() const
{
    pollfd probe{_event.get(), POLLIN, 0};
    return ::poll(&probe, 1, 0) > 0 && (probe.revents & POLLIN);
}
