#pragma once

// Random numbers: from the operating system by default, or repeatable once seeded.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>

namespace core {

// Also a standard uniform random bit generator.
class Random {
public:
    using result_type = std::uint64_t;

    Random() = default;
    explicit Random(std::uint64_t seed) : seeded(seed) {}

    // The generator behind every random choice of the app's own (tips, shakes, sparkles).
    static Random& Shared();

    void Seed(std::uint64_t seed) { seeded.emplace(seed); }

    // Both ends included.
    int Int(int low, int high);
    double Real(double low = 0, double high = 1);
    bool Chance(double probability) { return Real() < probability; }

    template <class Range>
    void Shuffle(Range& range) {
        std::shuffle(std::begin(range), std::end(range), *this);
    }

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()();

private:
    std::optional<std::mt19937_64> seeded;
};

} // namespace core
