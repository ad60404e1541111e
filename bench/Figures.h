#pragma once

// What the benchmarks share: a stopwatch, percentiles, and the form in which ./dev bench reads a figure.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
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

// The processor time that this thread spends, whatever else the machine is busy with.
class ThreadClock {
public:
    double Milliseconds() const { return Now() - start; }

private:
    static double Now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    double start = Now();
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
