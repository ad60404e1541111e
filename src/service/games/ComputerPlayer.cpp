#include "service/games/ComputerPlayer.h"

#include <cmath>

namespace service {

Personality Personality::Of(std::string_view id) {
    std::seed_seq seed(id.begin(), id.end());
    std::mt19937 generator(seed);
    const auto trait = [&] { return double(generator()) / std::mt19937::max(); };
    return {trait(), trait(), trait(), trait()};
}

double Personality::ThinkingSeconds(core::Random& random) const {
    constexpr double Shortest = 0.7, LongestWhenHasty = 1.3, LongestWhenSlow = 2.4;
    return random.Real(Shortest, std::lerp(LongestWhenSlow, LongestWhenHasty, haste));
}

} // namespace service
