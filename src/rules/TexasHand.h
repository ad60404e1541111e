#pragma once

// A Hold'em hand as the table shows it: its category, the cards that make it, and the seat that holds it.

#include "rules/PokerStrength.h"

namespace rules {

struct TexasHandRank {
    EnumHandRank rankEnum = EnumHandRank::None;
    // The category's base plus the ranks of rankCards. It is for display: only `strength` decides who wins.
    double rankValue = 0;
    Cards rankCards; // The support card, if any, comes last.
    PokerStrength strength;

    // Such as "14S 13S 12S 11S 10S ".
    std::string CardString() const;
};

struct TexasHand {
    Cards cards;
    std::optional<TexasHandRank> rankResult;
    bool isWinner = false;

    void Resett() { *this = {}; }
    void GetResult(const TexasHand& table);
    [[nodiscard]] bool ParseCardFromString(std::string_view text) {
        return CardUtilRm::ParseFromString(text, cards);
    }
};

// By the rules of poker. A hand with no result is the weakest, rather than a result read that is not there.
struct TexasHandRankComparer {
    EnumOrder order = EnumOrder::Ascending;
    bool operator()(const TexasHand& x, const TexasHand& y) const;
};

// For pointers to card objects that have a `rank`.
struct EnumCardRMRankComparer {
    EnumOrder order = EnumOrder::Ascending;
    bool operator()(const auto& x, const auto& y) const { return Precedes(order, x->rank, y->rank); }
};

struct TexasPlayer {
    int idx = 0;
    int id = 0;
    int sit = 0;
    std::string conId;
    int avatar = 0;
    int level = 0;
    double betValue = 0;
    double winValue = 0;
    double endValue = 0;
    double inHand = 0;
    double inGame = 0;
    TexasHand hand;
};

// Marks as winners the players whose results share the best strength, several on a tie; a player with no
// result never wins. Gives the number of winners.
int MarkWinners(std::vector<TexasPlayer>& players);

namespace CardUtilRm {

// For two to seven cards; fewer rank as None. Cards that are not valid are ignored: a face-down card would
// otherwise count as one of rank 0, and two of them as a pair.
TexasHandRank GetHandRank(Cards cards);
TexasHandRank GetHandRank(const Cards& player, const Cards& table);
TexasHandRank GetHandRank(const TexasHand& player, const TexasHand& table);

} // namespace CardUtilRm
} // namespace rules
