#include "service/games/BaccaratRound.h"
#include "service/games/ComputerPlayer.h"

namespace service {
namespace {

using enum rules::BaccaratArea;

constexpr double SkipChance = 0.25;
// The long shots, which a mischievous player tries now and then.
constexpr rules::BaccaratArea LongShots[] = {Draw,    QiuQiu,  Twin,    Six,        Player9,
                                             Banker9, Player0, Banker0, PlayerTwin, BankerTwin};

} // namespace

BaccaratAction Decide(const BaccaratView& view, const Personality& personality, core::Random& random) {
    std::vector<Chips> affordable;
    for (const Chips amount : view.chips)
        if (amount <= view.stack)
            affordable.push_back(amount);
    if (!view.mayBet || affordable.empty() || random.Chance(SkipChance * (1 - personality.looseness)))
        return {};

    BaccaratAction action;
    if (random.Chance(0.3 * personality.mischief)) {
        action.area = LongShots[random.Int(0, int(std::size(LongShots)) - 1)];
    } else if (!view.bets.empty() && random.Chance(personality.looseness)) {
        // Follows the crowd: the side that the last bet on one was for.
        action.area = random.Chance(0.5) ? Player : Banker;
        for (const BaccaratBet& bet : view.bets)
            if (bet.area == Player || bet.area == Banker)
                action.area = bet.area;
    } else {
        action.area = random.Chance(0.5) ? Player : Banker;
    }
    // Bolder players reach for larger chips, but keep most of their stack back.
    const int largest = int(affordable.size()) - 1;
    int chip = random.Int(0, std::min(largest, int(personality.aggression * double(largest + 1))));
    while (chip > 0 && affordable[std::size_t(chip)] * 4 > view.stack)
        --chip;
    action.amount = affordable[std::size_t(chip)];
    return action;
}

} // namespace service
