// How fast poker hands are compared, and how long the hints of an awkward Cus hand take.

#include "rules/CusSearch.h"
#include "rules/Notation.h"
#include "rules/PokerStrength.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

namespace {

using namespace rules;

// Too many for the branch predictor to learn.
constexpr int holdemHands = 1 << 18;

void Holdem(benchmark::State& state) {
    std::mt19937 random(1);
    Cards deck = CardDeck();
    std::vector<CardMask> hands(holdemHands);
    for (CardMask& hand : hands) {
        std::ranges::shuffle(deck, random);
        hand = MaskOf(std::span(deck).first(7));
    }
    for (auto _ : state)
        for (const CardMask hand : hands)
            benchmark::DoNotOptimize(StrengthOf(hand));
}

void CusHints(benchmark::State& state, const char* hand) {
    const Cards cards = CardsOf(hand);
    for (auto _ : state)
        benchmark::DoNotOptimize(CusEvaluator::GetHints(cards));
}

// Keeps the slowest time of each name, in seconds an iteration.
class SlowestTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            double& slowest = seconds[run.run_name.function_name];
            slowest = std::max(slowest, run.cpu_accumulated_time / double(run.iterations));
        }
    }

    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("holdem", Holdem);
    // The hands with the most straight flushes, straights, full houses and fours.
    for (const char* hand :
         {"2s 3s 4s 5s 6s 7s 8s 9s Ts Js Qs Ks As", "3d 3c 3h 3s 4d 4c 4h 4s 5d 5c 6d 7d 8d",
          "3d 3c 3h 4d 4c 4h 5d 5c 5h 6d 6c 7d 7c", "3d 3c 3h 3s 4d 4c 4h 4s 5d 5c 5h 5s 6d"})
        benchmark::RegisterBenchmark("cus", CusHints, hand)->MinTime(0.1);

    SlowestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    std::printf("holdem_hands_per_s %.0f\n", holdemHands / times.seconds["holdem"]);
    std::printf("cus_hints_worst_ms %.4f\n", 1000 * times.seconds["cus"]);
}
