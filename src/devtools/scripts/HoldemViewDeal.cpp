#include "devtools/scripts/HoldemViewDeal.h"

#include "app/util/Util.h"
#include "rules/QiuHand.h"

#include <numeric>

namespace devtools {

namespace {

// Of the tile order: the table's tiles lie eight apart from the first, and each seat's two follow the table's
// first and second.
constexpr int TableStride = 8;
constexpr int OpenedTiles = 4;

} // namespace

table::Occupant HoldemViewDeal::PlainPlayer() {
    return {.firstname = "Player", .inHand = 1000};
}

table::Occupant HoldemViewDeal::VipPlayer(int sit) {
    return {.connectId = "gpconId",
            .firstname = "player " + QString::number(sit),
            .inHand = 100'000,
            .vip = true};
}

void HoldemViewDeal::Reset() {
    for (int sit = 1; sit <= SeatCount; ++sit) {
        listPlayerCards.at(std::size_t(sit)).clear();
        listPlayerSits.at(std::size_t(sit)).clear();
    }
    cards.resize(rules::tileCount);
    std::iota(cards.begin(), cards.end(), 0);
    app::Util::Shuffle(cards);
}

void HoldemViewDeal::Add(std::vector<app::CardData>& dealt, int tile, int sit) {
    dealt.push_back({.faceIdx = tile, .sit = sit});
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (sit < 0 || seat == sit) {
            listPlayerCards.at(std::size_t(seat)).push_back(tile);
            listPlayerSits.at(std::size_t(seat)).push_back(sit);
        }
}

std::vector<app::CardData> HoldemViewDeal::DealRound(int round) {
    if (cards.empty())
        Reset();
    std::vector<app::CardData> dealt;
    for (int sit = 1; sit <= SeatCount; ++sit)
        Add(dealt, cards.at(std::size_t(TableStride * round + TableStride + sit)), sit);
    for (const int shared : {2 * round, 2 * round + 1})
        Add(dealt, cards.at(std::size_t(TableStride * shared)), -1);
    return dealt;
}

// A hand reads own tile 1, table tiles 1 and 2, own tile 2, table tiles 3 and 4; the last two stay out. A
// seat that has not had both rounds since the reset has no hand to open.
std::vector<app::CardData> HoldemViewDeal::OpenedHands() const {
    std::vector<app::CardData> opened;
    for (int sit = 1; sit <= SeatCount; ++sit) {
        const std::vector<int>& hand = Hand(sit);
        if (hand.size() < OpenedTiles + 2)
            continue;
        const std::vector<int> faces(hand.begin(), hand.begin() + OpenedTiles);
        const std::vector<int>& sits = HandSits(sit);
        opened.push_back({.sit = sit,
                          .val1 = rules::CardUtil::GetPairValue(faces[0], faces[1]),
                          .val2 = rules::CardUtil::GetPairValue(faces[2], faces[3]),
                          .spcl = rules::CardUtil::GetSpecialState(rules::ToQiuHand(faces)),
                          .cards = faces,
                          .sits = std::vector(sits.begin(), sits.begin() + OpenedTiles)});
    }
    return opened;
}

} // namespace devtools
