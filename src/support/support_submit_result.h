#pragma once

#include <optional>

// How filing a ticket ended: whether the server took it, and the number it
// gave the ticket when it said one.
struct SupportSubmitResult
{
    bool ok = false;
    std::optional<long long> number;
};
