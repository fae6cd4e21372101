// The medians and ranges the benchmarks report over their rounds.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "low..high" of the values, with `digits` decimals.
inline std::string Range(const std::vector<double> &values, int digits = 3)
{
    if (values.empty())
        return "-";
    const auto range = std::minmax_element(values.begin(), values.end());
    char text[64];
    std::snprintf(text, sizeof text, "%.*f..%.*f", digits, *range.first, digits, *range.second);
    return text;
}

} // namespace bench
