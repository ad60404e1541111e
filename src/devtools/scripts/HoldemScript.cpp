#include "devtools/scripts/HoldemScript.h"

#include "app/util/Util.h"

namespace devtools {

namespace {
constexpr int HighestLevel = 9;
constexpr int LastAvatar = 78;
} // namespace

app::Room HoldemScript::TableRoom(app::EnumRoomStatus status, int level) {
    return {.roomid = "texas",
            .game = "Texas",
            .status = core::EnumName(status),
            .region = "Macau",
            .level = level,
            .max = 9,
            .buyIns = {{app::EnumGameType::Texas, 100'000}}};
}

std::vector<rules::TexasPlayer> HoldemScript::MadeUpPlayers(double inHand) {
    std::vector<rules::TexasPlayer> players{{.conId = "0"}};
    for (int sit = 1; sit <= games::holdem::HighestSeat; ++sit)
        players.push_back({.id = sit,
                           .sit = sit,
                           .conId = std::to_string(sit),
                           .avatar = app::Util::RandomInt(0, LastAvatar),
                           .level = app::Util::RandomInt(0, HighestLevel),
                           .inHand = inHand});
    return players;
}

void HoldemScript::Open(app::EnumRoomStatus status, int level) {
    OpenScene("SceneTexas", TableRoom(status, level));
}

void HoldemScript::Join(int sit, double inHand, const QString& name) {
    Tell(Message("sit", true, -1, sit, 0, IdOf(sit), name, sit == ownSit ? 12 : 3 * sit, sit % 2, sit, inHand,
                 500'000.0));
}

void HoldemScript::Deal(const std::vector<int>& sits, double blind, double inHand, const rules::Cards& own) {
    Message deal("bac", 0.0f, blind);
    for (const int sit : sits)
        deal.Add(sit, sit, IdOf(sit), inHand,
                 sit == ownSit ? QString::fromStdString(rules::CardUtilRm::EncodeCard(own))
                               : QString("0,0~|0,0~|"));
    Tell(deal, 0.4 + 0.2 * double(sits.size()) + 0.8);
}

void HoldemScript::Turn(int sit, double inHand, double toCall, double minRaise, double thenSeconds) {
    Tell(Message("bet", sit, 0, IdOf(sit), inHand, toCall, minRaise, toCall == 0, toCall > 0, true, true,
                 true, 15000.f),
         thenSeconds);
}

void HoldemScript::DealBoard(const rules::Cards& cards) {
    Message deal("crd");
    for (const rules::RMCard& card : cards)
        deal.Add(card.Rank(), card.Suit());
    Tell(deal, 1.2);
}

} // namespace devtools
