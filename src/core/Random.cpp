/*
 * Draws from the seeded engine if there is one, else from the operating system; the distributions
 * fetch their bits through operator().
 */
#include "core/Random.h"

#include <QRandomGenerator>

namespace core {

Random& Random::Shared() {
    static Random shared(QRandomGenerator::system()->generate64());
    return shared;
}

int Random::Int(int low, int high) {
    // The distribution requires low <= high; Int(3, 1) gives 3.
    return high <= low ? low : std::uniform_int_distribution(low, high)(*this);
}

double Random::Real(double low, double high) {
    return high <= low ? low : std::uniform_real_distribution(low, high)(*this);
}

Random::result_type Random::operator()() {
    return seeded ? (*seeded)() : QRandomGenerator::system()->generate64();
}

} // namespace core
