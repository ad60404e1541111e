/*
 * Turns cards into names, sums and message text, and reads that text back. In messages a comma
 * ends a suit, a tilde ends a rank and a bar ends the card; EncodeCard writes that form, and
 * ParseFromString walks it one character at a time, with ParseField turning each field into a
 * number. Suits and ranks that no deck holds pass through as plain numbers, so IsValid is the
 * separate test for a real card.
 */
#include "rules/RMCard.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <numeric>

namespace rules {
namespace {

bool IsSuit(EnumCardSuit suit) {
    return std::ranges::find(allSuits, suit) != allSuits.end();
}

bool IsRank(EnumCardRank rank) {
    return rank >= EnumCardRank::Two && rank <= EnumCardRank::Ace;
}

std::string RankName(EnumCardRank rank) {
    constexpr std::array names{"Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                               "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
    if (rank == EnumCardRank::None)
        return "None";
    return IsRank(rank) ? names[int(rank) - int(EnumCardRank::Two)] : std::to_string(int(rank));
}

std::optional<int> ParseField(std::string_view field) {
    std::int16_t number = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    // The whole field must be a number: an empty one, 7x, or 40000, which overflows 16 bits, all
    // fail.
    if (error != std::errc{} || end != field.data() + field.size())
        return std::nullopt;
    return number;
}

} // namespace

std::string RMCard::Name() const {
    return RankName(rank).append(" ").append(SuitName(suit));
}

bool RMCard::IsValid() const {
    return IsSuit(suit) && IsRank(rank);
}

Cards CardDeck() {
    Cards deck;
    for (const EnumCardSuit suit : allSuits)
        for (int rank = int(EnumCardRank::Two); rank <= int(EnumCardRank::Ace); ++rank)
            deck.emplace_back(suit, EnumCardRank(rank));
    return deck;
}

std::string SuitName(EnumCardSuit suit) {
    switch (suit) {
    case EnumCardSuit::Diamond: return "Diamond";
    case EnumCardSuit::Club: return "Club";
    case EnumCardSuit::Heart: return "Heart";
    case EnumCardSuit::Spade: return "Spade";
    case EnumCardSuit::None: return "None";
    default: return std::to_string(int(suit));
    }
}

int ValueSum(std::span<const RMCard> cards) {
    return std::accumulate(cards.begin(), cards.end(), 0,
                           [](int sum, const RMCard& card) { return sum + card.Value(); });
}

bool Contains(std::span<const RMCard> cards, const RMCard& card) {
    return std::ranges::find(cards, card) != cards.end();
}

namespace CardUtilRm {

std::string GetCardName(int suit, int rank) {
    std::string name;
    if (suit == 0 || rank == 0)
        return name;
    if (IsSuit(EnumCardSuit(suit)))
        name += char(std::tolower(SuitName(EnumCardSuit(suit)).front()));
    // The sign goes ahead of the padding, so -5 becomes -05.
    if (rank < 0)
        name += '-';
    if (rank > -10 && rank < 10)
        name += '0';
    // Widened before the minus, since negating the smallest int would overflow.
    return name + std::to_string(rank < 0 ? -static_cast<long long>(rank) : rank);
}

std::string GetCardName(const RMCard& card) {
    return GetCardName(card.Suit(), card.Rank());
}

bool ParseFromString(std::string_view text, Cards& cards) {
    std::string field;
    std::optional<RMCard> pending;
    for (const char character : text) {
        if (character == ',' || character == '~') {
            const auto number = ParseField(field);
            if (!number)
                return false;
            field.clear();
            const RMCard known = pending.value_or(RMCard());
            // Each field replaces its own half of the card and keeps the other. In 7,14~| the
            // comma gives suit 7 with rank 0, the tilde adds rank 14, and the bar stores the card.
            pending = character == ',' ? RMCard(*number, known.Rank()) : RMCard(known.Suit(), *number);
        } else if (character != '|') {
            field += character;
        } else if (pending) {
            cards.push_back(*pending);
            pending.reset();
        }
    }
    return true;
}

std::optional<Cards> DecodeCard(std::string_view text) {
    Cards cards;
    // The list is local, so when a late field fails, the cards read before it are dropped too.
    if (!ParseFromString(text, cards))
        return std::nullopt;
    return cards;
}

std::string EncodeCard(std::span<const RMCard> cards) {
    std::string text;
    // Only suit and rank are written; the seat and marks such as isCommunity do not survive the
    // trip.
    for (const RMCard& card : cards)
        text += std::to_string(card.Suit()) + ',' + std::to_string(card.Rank()) + "~|";
    return text;
}

} // namespace CardUtilRm
} // namespace rules
