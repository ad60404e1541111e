#pragma once

// The Cus harness's computer player. It takes stock of the combinations in its hand, leads by a fixed list of
// preferences that starts from the three of diamonds and the lowest cards, and answers the table with its
// lowest combination that beats it, or its highest when the next player is nearly out. It holds its twos
// back while it still has many combinations to play.

#include "games/cus/CusHand.h"
#include "rules/CusCombos.h"

#include <QStringList>

#include <array>

namespace devtools {

class CusBot {
public:
    using Cards = rules::Cards;
    using Kind = rules::EnumHandRankCus;

    CusBot();

    // Takes stock of the hand, and gives its combination count: the combinations of every kind, less two for
    // each full house and four of a kind and one for each two in the hand.
    int InitCombo(const Cards& hand, int sit = 0);
    // What to lead; empty for a pass, which only an empty hand makes.
    Cards FirstTurn(int comboCount);
    // What beats the target, of the kind in `kind`; empty for a pass. `nextCards` is the number of cards that
    // the next player holds.
    Cards TurnByTarget(const Cards& hand, int comboCount, const games::cus::CusTarget& target, int nextCards,
                       Kind& kind);
    std::optional<Cards> FindByTarget(const games::cus::CusTarget& target, bool highest);

    rules::CusCombos& Target(Kind kind);
    int Count(Kind kind) { return Target(kind).Count(); }

    // One entry for each kind from Single to StraightFlush, rebuilt at every turn.
    std::vector<rules::CusCombos> listCombo;
    static constexpr std::array orders{Kind::Single, Kind::Pair,      Kind::ThreeOfKind, Kind::Straight,
                                       Kind::Flush,  Kind::FullHouse, Kind::FourOfKind,  Kind::StraightFlush};
    rules::EnumCardRankComparer rankComparer{rules::EnumOrder::Ascending, true};
    rules::EnumCardSuitComparer suitComparer{rules::EnumOrder::Ascending};
    // What the last turn wrote to the log, in order.
    QStringList lines;
    // What the lead's preferences emptied this turn, as it was, in order.
    std::vector<Cards> turnedDown;

private:
    void Note(const QString& line, bool error = false);
    // A combination turned down is emptied where it stands in its kind's list.
    void Empty(Kind kind, const Cards& combo);
    // The lowest combination of the kind that still holds cards.
    std::optional<Cards> LowestHeld(Kind kind);
    std::optional<Cards> HigherRankOrValue(Kind startRank, const Cards& targets, bool highest);
    std::optional<Cards> HigherRankOrPair(Kind startRank, const Cards& targets);
    // The answer of the target's kind if it holds cards, else the lowest of the first stronger kind.
    std::optional<Cards> OrStrongerKind(Kind startRank, std::optional<Cards> ofItsKind);
    // Of a pair with a card of that rank: none when its first card is also in a full house.
    std::optional<Cards> PairOf(rules::EnumCardRankCus rank);
    // Of a full house whose three have that rank: none when a card of it is above a ten.
    std::optional<Cards> LowFullHouse(const std::optional<Cards>& house);
};

} // namespace devtools
