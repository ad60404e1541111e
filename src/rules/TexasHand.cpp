/*
 * Ranks the player's and the table's cards together and picks out the cards to show. GetHandRank
 * drops invalid cards and sorts the rest from high to low, StrengthOf scores them as a bit mask,
 * and RankCards finds the cards that match the ranks in that score. The sort must come before
 * RankCards, which takes the first matches it meets. MarkWinners and TexasHandRankComparer only
 * read stored results, so rankResult has to be filled before a hand can count.
 */
#include "rules/TexasHand.h"

#include <algorithm>
#include <bit>

namespace rules {
namespace {

constexpr int CategoryStep = 200;
constexpr std::size_t HighCardsShown = 3;

// Those of the cards that have one of the ranks, up to a limit.
void Take(Cards& taken, const Cards& cards, unsigned ranks, std::size_t limit) {
    // Bit n of ranks admits rank n. The limit is on the whole list, including cards taken by
    // earlier calls.
    for (const RMCard& card : cards)
        if (ranks >> card.Rank() & 1 && taken.size() < limit)
            taken.push_back(card);
}

Cards FlushCards(Cards cards) {
    const auto suit = std::ranges::max(
        allSuits, {}, [&](EnumCardSuit each) { return std::ranges::count(cards, each, &RMCard::suit); });
    std::erase_if(cards, [&](const RMCard& card) { return card.suit != suit; });
    return cards;
}

// One card of each rank of the run that ends at `top`, lowest first.
Cards RunCards(const Cards& cards, unsigned top) {
    constexpr unsigned lowAce = 1u << 1, highAce = 1u << int(EnumCardRank::Ace);
    Cards run;
    // Climbs five ranks to top. For a five-high straight top is bit 5, so the run starts at bit 1,
    // where the ace of rank 14 stands in.
    for (unsigned rank = top >> 4; rank <= top; rank <<= 1)
        Take(run, cards, rank == lowAce ? highAce : rank, run.size() + 1);
    return run;
}

// The cards are sorted by rank, highest first.
Cards RankCards(const Cards& cards, PokerStrength strength) {
    Cards taken;
    switch (strength.category) {
    case EnumHandRank::None: break;
    case EnumHandRank::High: Take(taken, cards, strength.ranks, HighCardsShown); break;
    case EnumHandRank::Pair:
    case EnumHandRank::TwoPair:
    case EnumHandRank::ThreeOfKind:
        Take(taken, cards, strength.ranks, 4);
        if (strength.kickers) {
            Take(taken, cards, std::bit_floor(strength.kickers), taken.size() + 1);
            taken.back().isSupport = true;
        }
        break;
    case EnumHandRank::Straight: return RunCards(cards, strength.ranks);
    case EnumHandRank::Flush: return FlushCards(cards);
    case EnumHandRank::FullHouse:
        Take(taken, cards, strength.ranks, 3);
        // With two threes of a kind, three cards match the lower rank; the total of 5 leaves one
        // out.
        Take(taken, cards, strength.kickers, 5);
        break;
    case EnumHandRank::FourOfKind: Take(taken, cards, strength.ranks, 4); break;
    case EnumHandRank::StraightFlush:
    case EnumHandRank::RoyalFlush:
        // The suit is filtered first, or the run might take a card of equal rank from another
        // suit.
        taken = RunCards(FlushCards(cards), strength.ranks);
        std::ranges::sort(taken, EnumCardRankComparer{EnumOrder::Descending});
        break;
    }
    return taken;
}

} // namespace

std::string TexasHandRank::CardString() const {
    std::string text;
    for (const RMCard& card : rankCards)
        text += std::to_string(card.Rank()) + SuitName(card.suit).front() + ' ';
    return text;
}

void TexasHand::GetResult(const TexasHand& table) {
    rankResult = CardUtilRm::GetHandRank(*this, table);
}

bool TexasHandRankComparer::operator()(const TexasHand& x, const TexasHand& y) const {
    const auto strength = [](const TexasHand& hand) {
        return hand.rankResult ? hand.rankResult->strength : PokerStrength{};
    };
    return Precedes(order, strength(x), strength(y));
}

int MarkWinners(std::vector<TexasPlayer>& players) {
    std::optional<PokerStrength> best;
    for (const TexasPlayer& player : players)
        if (player.hand.rankResult && (!best || player.hand.rankResult->strength > *best))
            best = player.hand.rankResult->strength;
    int winners = 0;
    for (TexasPlayer& player : players) {
        // Set for each player, so marks from an earlier call are cleared. With no results at all,
        // best is empty and nobody wins.
        player.hand.isWinner = best && player.hand.rankResult && player.hand.rankResult->strength == *best;
        winners += player.hand.isWinner;
    }
    return winners;
}

namespace CardUtilRm {

TexasHandRank GetHandRank(Cards cards) {
    std::erase_if(cards, [](const RMCard& card) { return !card.IsValid(); });
    if (cards.size() < 2)
        return {};
    // Stable, so among equal ranks the player's cards, which the overload below puts first, are
    // taken before the table's.
    std::ranges::stable_sort(cards, EnumCardRankComparer{EnumOrder::Descending});

    const PokerStrength strength = StrengthOf(MaskOf(cards));
    const int base = CategoryStep * (int(strength.category) - int(EnumHandRank::High));
    TexasHandRank result{strength.category, double(base), RankCards(cards, strength), strength};
    // A pair of kings shown with an ace gives 200 + 13 + 13 + 14 = 240. Seven ranks add at most
    // 98, so a category stays below the base of the next.
    for (const RMCard& card : result.rankCards)
        result.rankValue += card.Rank();
    return result;
}

TexasHandRank GetHandRank(const Cards& player, const Cards& table) {
    Cards all = player;
    all.insert(all.end(), table.begin(), table.end());
    return GetHandRank(std::move(all));
}

TexasHandRank GetHandRank(const TexasHand& player, const TexasHand& table) {
    return GetHandRank(player.cards, table.cards);
}

} // namespace CardUtilRm
} // namespace rules
