/*
 * Builds the messages a Hold'em room would send, from a few values, and passes them to the table
 * through Tell, which then waits while the table plays them out. Open comes first, because it
 * signs the player in and loads the scene whose controller takes the messages. Join, Deal, Turn
 * and DealBoard can then follow in the order of a hand. They agree on who the player is through
 * ownSit and IdOf.
 */
#include "devtools/scripts/HoldemScript.h"

#include "protocol/tables/Holdem.h"

#include "app/util/Util.h"

namespace devtools {

using protocol::AddRecord;
using protocol::AddTail;
using protocol::Begin;
using protocol::Build;
using namespace protocol::literals;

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
    // The placeholder takes index 0, so that players[sit] is the player on that seat.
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
    Tell(Build<protocol::holdem::Seated>(true, "place left"_f = -1, "seat"_f = sit, 0, "conId"_f = IdOf(sit),
                                         "name"_f = name, "avatar"_f = sit == ownSit ? 12 : 3 * sit,
                                         "VIP"_f = sit % 2, "level"_f = sit, "stack"_f = inHand,
                                         "balance"_f = 500'000.0));
}

// Only the own seat's record carries the cards of `own`; the others share one fixed text, so the
// table is not told what they hold.
void HoldemScript::Deal(const std::vector<int>& sits, double blind, double inHand, const rules::Cards& own) {
    using protocol::holdem::Deal;
    Message deal = Begin<Deal>(0.0f, "blind"_f = blind);
    for (const int sit : sits)
        AddRecord<Deal>(deal, "seat"_f = sit, "id"_f = sit, "conId"_f = IdOf(sit), "stack"_f = inHand,
                        "cards"_f = sit == ownSit ? QString::fromStdString(rules::CardUtilRm::EncodeCard(own))
                                                  : QString("0,0~|0,0~|"));
    // The wait grows with the seats dealt to: three seats give 0.4 + 0.6 + 0.8 = 1.8 seconds.
    Tell(deal, 0.4 + 0.2 * double(sits.size()) + 0.8);
}

void HoldemScript::Turn(int sit, double inHand, double toCall, double minRaise, double thenSeconds) {
    // A toCall of 0 offers check and a positive one offers call, while raise, all-in and fold are
    // offered either way.
    Tell(Build<protocol::holdem::Turn>("seat"_f = sit, 0, "conId"_f = IdOf(sit), "stack"_f = inHand,
                                       "to call"_f = toCall, "smallest raise"_f = minRaise,
                                       "check"_f = toCall == 0, "call"_f = toCall > 0, "raise"_f = true,
                                       "all-in"_f = true, "fold"_f = true, "time"_f = 15000.f),
         thenSeconds);
}

void HoldemScript::DealBoard(const rules::Cards& cards) {
    // The cards go out in one message, so a flop is one call with three cards.
    Message deal = Begin<protocol::holdem::Board>();
    for (const rules::RMCard& card : cards)
        AddRecord<protocol::holdem::Board>(deal, "rank"_f = card.Rank(), "suit"_f = card.Suit());
    Tell(deal, 1.2);
}

} // namespace devtools
