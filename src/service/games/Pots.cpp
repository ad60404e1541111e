/*
 * Cuts the wagers into layers, one for each distinct positive amount, and joins a layer to the one
 * below when the same seats contend for both.
 */
#include "service/games/Pots.h"

#include <algorithm>
#include <set>

namespace service {

std::vector<SidePot> SplitIntoPots(std::span<const Wager> wagers) {
    std::set<Chips> levels;
    for (const Wager& wager : wagers)
        if (wager.amount > 0)
            levels.insert(wager.amount);

    std::vector<SidePot> pots;
    Chips below = 0;
    // Live wagers of 50, 100 and 200 with a folded 100 make 200 for three seats, 150 for two, and
    // 100 returned to the highest.
    for (const Chips level : levels) {
        SidePot slice;
        int payers = 0;
        for (const Wager& wager : wagers) {
            if (wager.amount < level)
                continue;
            ++payers;
            slice.amount += level - below;
            if (wager.live)
                slice.contenders.push_back(wager.seat);
        }
        slice.returned = payers == 1 && !slice.contenders.empty();
        below = level;

        // Chips of seats that have folded open no pot of their own.
        if (!pots.empty() && !slice.returned &&
            (slice.contenders.empty() || slice.contenders == pots.back().contenders))
            pots.back().amount += slice.amount;
        else
            pots.push_back(std::move(slice));
    }
    return pots;
}

} // namespace service
