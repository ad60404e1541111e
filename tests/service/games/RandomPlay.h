#pragma once

// Plays the round of any game at random, with computer players, timeouts, leavers and illegal moves, and
// checks what must hold in all of them: no chip is made or lost, every round ends, and a seat that has left
// is never asked to act again.

#include "rules/RMCard.h"
#include "rules/Tiles.h"
#include "service/games/ComputerPlayer.h"
#include "service/games/Round.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace service {

inline std::vector<int> ShuffledTiles(core::Random& random) {
    std::vector<int> deck = rules::TileSet();
    random.Shuffle(deck);
    return deck;
}

template <Round R>
typename R::Action RandomAction(const R& round, int seat, core::Random& random) {
    if (random.Chance(0.1))
        return round.DefaultAction(seat);
    if (random.Chance(0.5))
        return Decide(round.ViewOf(seat), Personality::Of(std::to_string(seat)), random);
    const auto actions = round.LegalActions(seat);
    return actions.at(random.Int(0, int(actions.size()) - 1));
}

inline rules::Cards ShuffledCards(core::Random& random) {
    rules::Cards deck = rules::CardDeck();
    random.Shuffle(deck);
    return deck;
}

// `onFinished` may check the round's end further.
template <Round R>
void PlayAtRandom(R round, const std::vector<Entrant>& entrants, core::Random& random,
                  const std::function<void(const R&)>& onFinished = {}) {
    constexpr int StepLimit = 500;
    Chips takenAway = 0;
    std::set<int> gone;
    for (int step = 0;; ++step) {
        Chips surplus = takenAway + round.ChipsOffStacks();
        for (const Entrant& entrant : entrants) {
            ASSERT_GE(round.Stack(entrant.seat), 0);
            surplus += round.Stack(entrant.seat) - entrant.stack;
        }
        ASSERT_EQ(surplus, 0);
        ASSERT_LT(step, StepLimit);
        if (round.Finished()) {
            if (onFinished)
                onFinished(round);
            return;
        }

        const std::vector<int> toAct = round.ToAct();
        for (const int seat : toAct)
            ASSERT_FALSE(gone.contains(seat)) << "seat " << seat << " has left";
        const int anyone = entrants[random.Int(0, int(entrants.size()) - 1)].seat;
        if (random.Chance(0.04)) {
            takenAway += round.Leave(anyone);
            gone.insert(anyone);
        } else if (toAct.empty()) {
            round.Advance();
        } else {
            const auto action = RandomAction(round, toAct.back(), random);
            if (!std::ranges::count(toAct, anyone)) {
                ASSERT_TRUE(round.LegalActions(anyone).empty());
                ASSERT_FALSE(round.Apply(anyone, action));
            }
            ASSERT_TRUE(round.Apply(toAct.back(), action));
        }
    }
}

// `stakesOf` gives the stakes of a round from the random source, and `deckOf` its shuffled deck; `minStack`
// covers what entering costs.
template <Round R>
void PlayManyAtRandom(int rounds, Chips minStack, const auto& stakesOf, const auto& deckOf,
                      const std::function<void(const R&)>& onFinished = {}) {
    for (int seed = 0; seed < rounds && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        core::Random random(seed);
        std::vector<Entrant> entrants(random.Int(2, R::MaxPlayers));
        for (int seat = 0; Entrant & entrant : entrants)
            entrant = {++seat, minStack + (random.Chance(0.1) ? 0 : random.Int(0, 4000))};
        PlayAtRandom(R(stakesOf(random), entrants, deckOf(random)), entrants, random, onFinished);
    }
}

template <Round R>
void PlayManyAtRandom(int rounds, Chips minStack, const auto& stakesOf) {
    PlayManyAtRandom<R>(rounds, minStack, stakesOf, ShuffledTiles);
}

} // namespace service
