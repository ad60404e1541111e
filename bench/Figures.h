#pragma once

// What the benchmarks share: a stopwatch, percentiles, and the form in which ./dev bench reads a figure.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

inline double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * percent / 100);
}

inline void Report(const char* name, double value, int decimals = 2) {
    std::printf("%s %.*f\n", name, decimals, value);
    std::fflush(stdout);
}

} // namespace bench
