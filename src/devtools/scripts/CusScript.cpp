/*
 * Sets up a rigged Cus game from a deck that the caller owns. Deal looks up each opening card with
 * GetAndRemove, fills the hands from the front of what remains, and changes the caller's deck as
 * it goes. MadeUpPlayer supplies the players separately, so seats and hands share no state.
 */
#include "devtools/scripts/CusScript.h"

#include "app/util/Util.h"

namespace devtools::cus {

using rules::Cards;
using rules::EnumCardRank;
using rules::EnumCardSuit;
using rules::RMCard;

app::Room TableRoom() {
    return {.roomid = "227051",
            .game = "Cus",
            .status = "Free",
            .region = "Macau",
            .level = 0,
            .max = Players,
            .buyIns = {{app::EnumGameType::Cus, 100'000}}};
}

const std::array<Cards, Players>& OpeningCards() {
    using enum EnumCardSuit;
    using Rank = EnumCardRank;
    // The last player has four fixed cards and the others five, 19 in all, so a deck of 52 leaves
    // 33 to fill the hands.
    static const std::array<Cards, Players> cards{
        Cards{{Diamond, Rank::Two},
              {Diamond, Rank::Three},
              {Diamond, Rank::Four},
              {Heart, Rank::Five},
              {Spade, Rank::Six}},
        Cards{{Club, Rank::Ace},
              {Heart, Rank::Ace},
              {Spade, Rank::Ace},
              {Club, Rank::Seven},
              {Diamond, Rank::Seven}},
        Cards{{Club, Rank::King},
              {Heart, Rank::King},
              {Spade, Rank::King},
              {Heart, Rank::Ten},
              {Spade, Rank::Ten}},
        Cards{{Club, Rank::Queen}, {Heart, Rank::Queen}, {Spade, Rank::Queen}, {Diamond, Rank::Queen}},
    };
    return cards;
}

std::optional<RMCard> GetAndRemove(Cards& deck, EnumCardRank rank, EnumCardSuit suit) {
    const auto found = std::ranges::find_if(deck, [&](const RMCard& card) {
        return card.rank == rank && (suit == EnumCardSuit::None || card.suit == suit);
    });
    if (found == deck.end())
        return std::nullopt;
    // Copied before the erase, which would leave the iterator pointing at a card that is gone.
    const RMCard card = *found;
    deck.erase(found);
    return card;
}

// The opening cards of all the players come out before any hand is filled; otherwise an early hand
// could draw a card fixed for a later one. An opening card that the deck lacks is skipped and its
// place filled from the front. A deck that runs out leaves the later hands short.
std::array<Cards, Players> Deal(Cards& deck) {
    std::array<Cards, Players> hands;
    for (int player = 0; player < Players; ++player)
        for (const RMCard& card : OpeningCards()[player])
            if (const auto taken = GetAndRemove(deck, card.rank, card.suit))
                hands[player].push_back(*taken);
    for (Cards& hand : hands) {
        while (std::ssize(hand) < HandSize && !deck.empty()) {
            hand.push_back(deck.front());
            deck.erase(deck.begin());
        }
        std::ranges::sort(hand, {}, &RMCard::Value);
    }
    return hands;
}

games::cus::CusPlayer MadeUpPlayer(int sit) {
    if (sit == 0)
        return {.conId = "0"};
    // The level is drawn anew on each call, so two calls for one seat can differ.
    return {.id = sit,
            .sit = sit,
            .conId = QString::number(sit),
            .level = app::Util::RandomInt(0, 9),
            .inHand = StartingChips};
}

} // namespace devtools::cus
