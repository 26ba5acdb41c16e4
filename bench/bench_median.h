#pragma once

#include <algorithm>
#include <vector>

// The benchmarks' middle value of their runs: one slow or lucky run moves it
// less than it moves a mean. An even count averages the two middle values.
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
