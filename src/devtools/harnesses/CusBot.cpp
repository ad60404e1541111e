/*
 * Chooses a computer player's cards by sorting its hand into lists of combinations and picking
 * from them. InitCombo has to run first on every turn: it rebuilds the lists in listCombo and
 * returns the combination count that the other calls take. FirstTurn then picks a lead, and
 * TurnByTarget an answer to the cards on the table; both return no cards for a pass. While
 * choosing a lead, FirstTurn empties combinations it would rather keep and copies them to
 * turnedDown, so the lists no longer describe the whole hand afterwards.
 */
#include "devtools/harnesses/CusBot.h"

#include "core/Log.h"
#include "rules/CusSearch.h"

#include <algorithm>

namespace devtools {

using games::cus::CusTarget;
using rules::Combinations;
using rules::EnumCardRank;
using rules::EnumCardRankCus;
using rules::RMCard;
namespace CusEvaluator = rules::CusEvaluator;

namespace {

bool IsTwo(const RMCard& card) {
    return card.rank == EnumCardRank::Two;
}

bool AboveTen(const RMCard& card) {
    return card.RankCus() > int(EnumCardRankCus::Ten);
}

// An emptied combination stays in its list, so a lookup can succeed and still bring no cards; both
// cases count as nothing held.
bool Held(const std::optional<rules::Cards>& combo) {
    return combo && !combo->empty();
}

void RemoveAll(rules::Cards& from, const rules::Cards& cards) {
    std::erase_if(from, [&](const RMCard& card) { return rules::Contains(cards, card); });
}

QString KindName(rules::EnumHandRankCus kind) {
    const QString name = games::cus::KindName(kind);
    return name.isEmpty() ? "None" : name;
}

// Such as "SpadeAce".
QString CardName(const RMCard& card) {
    // Moves the first word of the name to the end and drops the space between: "Ace Spade" becomes
    // "SpadeAce".
    const QString name = QString::fromStdString(card.Name());
    return name.section(' ', 1) + name.section(' ', 0, 0);
}

} // namespace

CusBot::CusBot() {
    for (const Kind kind : orders)
        listCombo.emplace_back(kind);
}

// The kind must be one of `orders`. The result of the search is used unchecked, and None, for one,
// has no list.
rules::CusCombos& CusBot::Target(Kind kind) {
    return *std::ranges::find(listCombo, kind, &rules::CusCombos::handRankCus);
}

void CusBot::Note(const QString& line, bool error) {
    lines << line;
    (error ? core::LogError() : core::Log()).noquote() << line;
}

// Clears the first equal combination in place instead of erasing it, after saving a copy that
// FirstTurn can fall back on.
void CusBot::Empty(Kind kind, const Cards& combo) {
    for (Cards& each : Target(kind).list)
        if (!each.empty() && each == combo) {
            turnedDown.push_back(each);
            return each.clear();
        }
}

// Lowest means the smallest sum of card values, and on a tie the earlier combination stays.
// Emptied ones must be skipped, or one could be returned as a lead with no cards.
std::optional<rules::Cards> CusBot::LowestHeld(Kind kind) {
    std::optional<Cards> lowest;
    for (const Cards& combo : Target(kind).list)
        if (!combo.empty() && (!lowest || rules::ValueSum(combo) < rules::ValueSum(*lowest)))
            lowest = combo;
    return lowest;
}

// Each step takes its cards out of `rest`, so the order decides where a card ends up: fours,
// threes and pairs first, then straight flush, flush and straight, and singles from what is left.
// A card used in a pair is therefore not available to a straight.
int CusBot::InitCombo(const Cards& hand, int sit) {
    using enum rules::EnumHandRankCus;
    lines.clear();
    turnedDown.clear();
    for (rules::CusCombos& kind : listCombo)
        kind.Reset();
    Cards rest = hand;
    Cards twos;
    // Copied before any group is taken, so that twos which go into a pair or a straight are still
    // known at the end.
    std::ranges::copy_if(rest, std::back_inserter(twos), IsTwo);

    const auto takeGroups = [&rest](int count) {
        std::optional<Combinations> groups = CusEvaluator::GetSameRanks(rest, count, true);
        for (const Cards& group : groups.value_or(Combinations{}))
            RemoveAll(rest, group);
        return groups.value_or(Combinations{});
    };
    // Larger groups go first and leave `rest`, so four equal ranks are not found again as a three
    // or a pair.
    const Combinations fours = rest.size() > 3 ? takeGroups(4) : Combinations{};
    const Combinations threes = rest.size() > 2 ? takeGroups(3) : Combinations{};
    Target(ThreeOfKind).Add(threes);
    const Combinations pairs = rest.size() > 1 ? takeGroups(2) : Combinations{};
    Target(Pair).Add(pairs);
    // A full house shares its cards with a three and a pair.
    for (std::size_t i = 0; i < threes.size() && i < pairs.size(); ++i) {
        // The first three goes with the first pair, the second with the second, and so on. Two
        // threes and one pair make one full house, and the second three stays a plain three.
        Cards house = threes[i];
        house.insert(house.end(), pairs[i].begin(), pairs[i].end());
        Target(FullHouse).AddSingle(std::move(house));
    }

    // Only the first combination found is kept, since the others may share its cards.
    const auto takeFirst = [&rest, this](Kind kind, const std::optional<Combinations>& found) {
        if (!found || found->empty())
            return;
        Target(kind).AddSingle(found->front());
        RemoveAll(rest, found->front());
    };
    // The size is tested again before each kind because every take shrinks `rest`: once five of
    // nine cards are gone, the remaining four cannot make another.
    if (rest.size() >= rules::cusHandSize)
        takeFirst(StraightFlush, CusEvaluator::GetStraightFlushes(rest));
    if (rest.size() >= rules::cusHandSize)
        takeFirst(Flush, CusEvaluator::GetFlushes(rest));
    if (rest.size() >= rules::cusHandSize)
        takeFirst(Straight, CusEvaluator::GetStraights(rest, false));

    // Each four takes the lowest card left as its fifth, while there is one.
    std::ranges::sort(rest, {}, &RMCard::Value);
    for (const Cards& four : fours) {
        // A four without a fifth card is broken up, and its cards go back to be singles. With two
        // fours and nothing else, the first is broken up and the second takes one of its cards as
        // its fifth.
        if (rest.empty()) {
            rest.insert(rest.end(), four.begin(), four.end());
            continue;
        }
        Cards five = four;
        five.push_back(rest.front());
        rest.erase(rest.begin());
        Target(FourOfKind).AddSingle(std::move(five));
    }

    // A two is also a single of its own, even when it is in another combination or left over already.
    if (!rest.empty()) {
        Cards singles = rest;
        singles.insert(singles.end(), twos.begin(), twos.end());
        std::ranges::stable_sort(singles, {}, &RMCard::Value);
        for (const RMCard& card : singles)
            Target(Single).AddSingle({RMCard(card.suit, card.rank)});
    }

    int total = 0;
    for (const rules::CusCombos& kind : listCombo)
        total += kind.Count();
    // A full house is listed together with its three and its pair, which makes three entries for
    // one play, so two come off. A hand of 3 3 3 5 5 9 has a three, a pair, a full house and a
    // single: 4 - 2 = 2 combinations. Each two comes off once for its extra single.
    const int count = total - 2 * (Count(FullHouse) + Count(FourOfKind)) - int(twos.size());
    Note(QString("SIN %1, PAI %2, TRI %3, FOU %4, STR %5, FLU %6, FUL %7, STF %8, CMB %9, SIT %10")
             .arg(Count(Single))
             .arg(Count(Pair))
             .arg(Count(ThreeOfKind))
             .arg(Count(FourOfKind))
             .arg(Count(Straight))
             .arg(Count(Flush))
             .arg(Count(FullHouse))
             .arg(Count(StraightFlush))
             .arg(count)
             .arg(sit));
    return count;
}

// This lookup can change the lists: a pair that belongs to a full house is emptied, so that later
// steps do not lead it and break the house up. Testing the first card is enough, because a house
// takes both cards of its pair.
std::optional<rules::Cards> CusBot::PairOf(EnumCardRankCus rank) {
    const std::optional<Cards> pair = Target(Kind::Pair).FindByRank(rank);
    if (!pair)
        return std::nullopt;
    if (Target(Kind::FullHouse).Exists(pair->front())) {
        Empty(Kind::Pair, *pair);
        return std::nullopt;
    }
    return pair;
}

// The pair counts as well as the three: 4 4 4 9 9 may be led, while 4 4 4 J J is emptied and kept
// back.
std::optional<rules::Cards> CusBot::LowFullHouse(const std::optional<Cards>& house) {
    if (!house)
        return std::nullopt;
    if (std::ranges::any_of(*house, AboveTen)) {
        Empty(Kind::FullHouse, *house);
        return std::nullopt;
    }
    return house;
}

rules::Cards CusBot::FirstTurn(int comboCount) {
    using enum rules::EnumHandRankCus;
    // A straight from the two down to the three of diamonds is never led.
    if (const std::optional<Cards> straight = Target(Straight).ThreeDiamondsCombo();
        straight && std::ranges::any_of(*straight, IsTwo))
        Empty(Straight, *straight);
    if (const std::optional<Cards> house = LowFullHouse(Target(FullHouse).ThreeDiamondsCombo()))
        return *house;
    // Larger groups come first, so the three of diamonds takes as many equal cards with it as it
    // can.
    for (const Kind kind : {ThreeOfKind, Pair, Single})
        if (const std::optional<Cards> combo = Target(kind).ThreeDiamondsCombo())
            return *combo;

    // Threes are tried before fours. For a three the straight comes before the pair and the
    // single; for a four it comes after them.
    for (const EnumCardRankCus rank : {EnumCardRankCus::Three, EnumCardRankCus::Four}) {
        const bool three = rank == EnumCardRankCus::Three;
        if (three)
            if (const std::optional<Cards> straight = Target(Straight).FindByRank(rank); Held(straight))
                return *straight;
        if (const std::optional<Cards> pair = PairOf(rank); Held(pair))
            return *pair;
        if (const std::optional<Cards> single = Target(Single).FindByRank(rank); Held(single))
            return *single;
        if (!three)
            if (const std::optional<Cards> straight = Target(Straight).FindByRank(rank); Held(straight))
                return *straight;
    }
    // Full houses wait until no straight, pair or single of these ranks was found.
    for (const EnumCardRankCus rank : {EnumCardRankCus::Three, EnumCardRankCus::Four})
        if (const std::optional<Cards> house = LowFullHouse(Target(FullHouse).FindByRank(rank)))
            return *house;

    // The combinations turned down above stay in their lists, emptied: they are skipped, or the lead would
    // be a pass.
    if (comboCount == 2)
        for (auto kind = orders.rbegin(); kind != orders.rend(); ++kind)
            if (const std::optional<Cards> lowest = LowestHeld(*kind))
                return *lowest;
    // Otherwise the weakest kind goes first: any single is led before a pair, and a stronger kind
    // only when the weaker lists hold nothing.
    for (const Kind kind : orders)
        if (const std::optional<Cards> lowest = LowestHeld(kind))
            return *lowest;
    // A hand made only of combinations turned down, such as the straight from the two, leads the first of
    // them.
    if (!turnedDown.empty())
        return turnedDown.front();
    // Reached only when no list holds cards and nothing was turned down. The lead is then empty,
    // which is a pass.
    Note("Can't pass here, randomly selected", true);
    return {};
}

// `kind` is written only when cards are played; on a pass the caller's value stays as it was.
rules::Cards CusBot::TurnByTarget(const Cards& hand, int comboCount, const CusTarget& target, int nextCards,
                                  Kind& kind) {
    using enum rules::EnumHandRankCus;
    // With one or two cards left, the next player could soon go out, so the bot asks for its
    // highest answer, and the check that holds twos back is skipped.
    const bool highest = nextCards < 3;
    std::optional<Cards> candidate = FindByTarget(target, highest);
    if (!candidate)
        return {};
    if (highest && !candidate->empty())
        Note("Highest card " + CardName(candidate->front()));
    if (!highest && !candidate->empty() && candidate->size() < rules::cusHandSize &&
        IsTwo(candidate->front())) {
        // Twos are spent only near the end of the hand: against a single, a two is played with 3
        // combinations left but held back with 4, and three twos go only as the last three cards.
        const bool allowed = [&] {
            switch (target.targetRank) {
            case Single: return comboCount < 4;
            case Pair: return comboCount < 3;
            case ThreeOfKind: return hand.size() == 3;
            case FourOfKind: return hand.size() == rules::cusHandSize;
            default: return false;
            }
        }();
        if (!allowed) {
            Note("Invalid Two");
            return {};
        }
    }
    Cards play = *candidate;
    const Kind found = CusEvaluator::GetHandRank(play, rankComparer, suitComparer);
    // The cards are ranked afresh and checked against the table before they are played, so a
    // candidate that does not beat it becomes a pass. `found` can differ from the target's kind,
    // as when a flush answers a straight.
    if (target.targets && !target.targets->empty() &&
        CusEvaluator::SelectedValid(play, found, *target.targets, target.targetRank)) {
        kind = found;
        return play;
    }
    Note(QString("Invalid Value, selected %1 target %2").arg(KindName(found), KindName(target.targetRank)));
    return {};
}

// No value means that there is no answer or no usable target; the caller passes either way.
std::optional<rules::Cards> CusBot::FindByTarget(const CusTarget& target, bool highest) {
    using enum rules::EnumHandRankCus;
    if (!target.targets) {
        Note("TARGET IS NULL", true);
        return std::nullopt;
    }
    const Cards& targets = *target.targets;
    switch (target.targetRank) {
    case None:
        Note("TARGET RANK IS NONE");
        Note("TARGET IS NULL", true);
        return std::nullopt;
    // These three kinds are answered only by their own kind, while a straight up to a four of a
    // kind can also fall to a stronger one.
    case Single:
    case Pair:
    case ThreeOfKind: return Target(target.targetRank).HigherValue(targets, highest);
    case Straight:
    case Flush: return HigherRankOrValue(target.targetRank, targets, highest);
    // `highest` has no effect on these two kinds or on a straight flush: they ask for the lowest
    // answer however few cards the next player holds.
    case FullHouse:
    case FourOfKind: return HigherRankOrPair(target.targetRank, targets);
    case StraightFlush: return Target(StraightFlush).HigherValue(targets, false);
    default: Note("TARGET IS NULL", true); return std::nullopt;
    }
}

std::optional<rules::Cards> CusBot::HigherRankOrValue(Kind startRank, const Cards& targets, bool highest) {
    return OrStrongerKind(startRank, Target(startRank).HigherValue(targets, highest));
}

std::optional<rules::Cards> CusBot::HigherRankOrPair(Kind startRank, const Cards& targets) {
    return OrStrongerKind(startRank, Target(startRank).HigherPair(targets, false));
}

// A five-card answer of a stronger kind beats any of a weaker one.
std::optional<rules::Cards> CusBot::OrStrongerKind(Kind startRank, std::optional<Cards> ofItsKind) {
    if (Held(ofItsKind))
        return ofItsKind;
    // Climbs one kind at a time, so a straight with no higher straight tries a flush, then a full
    // house, a four of a kind and a straight flush. This needs the kinds' integer values to be
    // consecutive and to rise with strength.
    for (int kind = int(startRank) + 1; kind <= int(Kind::StraightFlush); ++kind)
        if (std::optional<Cards> lowest = LowestHeld(Kind(kind)))
            return lowest;
    return std::nullopt;
}

} // namespace devtools
