#pragma once

#include <algorithm>
#include <chrono>

// A point on the steady clock that several waits share: each wait gets what
// is left of one overall limit.
class Deadline
{
public:
    explicit Deadline(std::chrono::milliseconds limit)
        : _at(std::chrono::steady_clock::now() + limit)
    {
    }

    std::chrono::milliseconds remaining() const
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            _at - std::chrono::steady_clock::now());
        return std::max(std::chrono::milliseconds(0), left);
    }

private:
    std::chrono::steady_clock::time_point _at;
};
