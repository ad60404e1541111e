#pragma once

// A playing card, its picture name, its comparers, and the text in which cards travel in table messages.

#include "rules/Order.h"

#include <array>
#include <climits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

enum class EnumCardSuit { None = 0, Diamond = 1, Club = 3, Heart = 4, Spade = 7 };
enum class EnumCardRank {
    None = 0,
    Two = 2,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Ten,
    Jack,
    Queen,
    King,
    Ace
};
enum class EnumCardRankCus {
    None = 0,
    Three = 3,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Ten,
    Jack,
    Queen,
    King,
    Ace,
    Two
};

inline constexpr std::array allSuits{EnumCardSuit::Diamond, EnumCardSuit::Club, EnumCardSuit::Heart,
                                     EnumCardSuit::Spade};

struct RMCard {
    EnumCardSuit suit = EnumCardSuit::None;
    EnumCardRank rank = EnumCardRank::None;
    int comboIdx = 0; // The EnumHandRankCus of the combination that the grouped sort put it in.
    int sit = 0;
    bool isSupport = false; // A kicker among a Hold'em hand's rank cards.
    bool isCommunity = false;

    constexpr RMCard() = default;
    constexpr explicit RMCard(int sit) : sit(sit) {}
    constexpr RMCard(EnumCardSuit suit, EnumCardRank rank) : suit(suit), rank(rank) {}
    constexpr RMCard(int suit, int rank) : RMCard(EnumCardSuit(suit), EnumCardRank(rank)) {}

    constexpr int Suit() const { return int(suit); }
    constexpr int Rank() const { return int(rank); }
    // The rank in Cus, where the two is highest.
    constexpr int RankCus() const { return rank == EnumCardRank::Two ? int(EnumCardRankCus::Two) : Rank(); }
    // Orders cards by Cus rank and then by suit: the digits of the Cus rank followed by those of the suit,
    // which for the four suits is 10 × rank + suit.
    constexpr int Value() const;
    // Such as "Ace Spade"; a number that names no rank or suit is written as the number.
    std::string Name() const;
    // One of the 52, rather than a face-down card or nonsense.
    bool IsValid() const;

    // The same card of the deck, whatever its marks.
    constexpr bool operator==(const RMCard& other) const { return suit == other.suit && rank == other.rank; }
};

constexpr int RMCard::Value() const {
    // The digits of a negative suit joined on make no number, and those of two large fields overflow: such a
    // card, which no deck holds, keeps 10 × rank + suit rather than failing every comparison that meets it.
    const long long rankDigits = RankCus(), suitDigits = Suit();
    long long shift = 10;
    while (suitDigits >= shift)
        shift *= 10;
    const long long joined =
        rankDigits < 0 ? rankDigits * shift - suitDigits : rankDigits * shift + suitDigits;
    if (suitDigits < 0 || joined < INT_MIN || joined > INT_MAX)
        return 10 * RankCus() + Suit();
    return int(joined);
}

using Cards = std::vector<RMCard>;

inline constexpr RMCard threeOfDiamonds(EnumCardSuit::Diamond, EnumCardRank::Three);

// All 52 cards, ready to be shuffled.
Cards CardDeck();

std::string SuitName(EnumCardSuit suit);
int ValueSum(std::span<const RMCard> cards);
bool Contains(std::span<const RMCard> cards, const RMCard& card);

// The comparers are "sorts before" predicates for the standard algorithms.
struct EnumCardRankComparer {
    EnumOrder order = EnumOrder::Ascending;
    bool cus = false;

    bool operator()(const RMCard& x, const RMCard& y) const {
        return cus ? Precedes(order, x.RankCus(), y.RankCus()) : Precedes(order, x.rank, y.rank);
    }
};

struct EnumCardSuitComparer {
    EnumOrder order = EnumOrder::Ascending;
    bool operator()(const RMCard& x, const RMCard& y) const { return Precedes(order, x.suit, y.suit); }
};

struct ComboValueComparer {
    EnumOrder order = EnumOrder::Ascending;
    bool operator()(const Cards& x, const Cards& y) const {
        return Precedes(order, ValueSum(x), ValueSum(y));
    }
};

namespace CardUtilRm {

// The name of the card's picture, such as "d02" or "s14"; empty when suit or rank is 0.
std::string GetCardName(int suit, int rank);
std::string GetCardName(const RMCard& card);

// Appends the cards of a text such as "7,14~|1,3~|". False when a field is no 16-bit number; the cards before
// it stay appended. The numbers are not checked against the deck: see RMCard::IsValid.
[[nodiscard]] bool ParseFromString(std::string_view text, Cards& cards);
std::optional<Cards> DecodeCard(std::string_view text);
std::string EncodeCard(std::span<const RMCard> cards);

} // namespace CardUtilRm
} // namespace rules
