/*
 * Plays a Baccarat round to the table as hand-built protocol messages. Open loads the scene, Init
 * seats the players, Round deals the two first tiles and Turn opens the betting, in that order.
 * After that, Bet reports a bet as the room would, while PlaceOwnBet goes through the table's own
 * controls. The number that ends a Tell is the time given to the table before the next step.
 */
#pragma once

// The Baccarat room's part, for a table that has no room.

#include "devtools/scripts/BaccaratRoom.h"
#include "games/baccarat/BaccaratController.h"
#include "games/table/TableScript.h"
#include "protocol/tables/Baccarat.h"

using namespace protocol::literals;

struct BaccaratScript : TableScript<games::BaccaratController> {
    BaccaratScript() { ownSit = 3; }

    static games::BetControllerBaccarat& Board() { return *Game().betController; }
    static table::PosChip& Stack(app::EnumBaccaratBet area) {
        return *Game().tableBaccarat->Area(area)->stack;
    }

    void Open(app::EnumRoomStatus status = app::EnumRoomStatus::Free) {
        OpenScene("SceneBaccarat", devtools::BaccaratRoom(status));
    }

    // The room's state with the seats given, and guests at places 8 to 7 + `guests`.
    void Init(const std::vector<int>& sits, int guests = 0, double inHand = 500'000) {
        // Without seat 3 in `sits` the own player is a watcher with no chips here: {1, 5} gives 0,
        // {1, 3, 5} gives `inHand`.
        Message init = protocol::Begin<protocol::baccarat::State>(
            "version"_f = 1500, "own id"_f = 1,
            "own chips here"_f = sits.empty() || !std::ranges::count(sits, ownSit) ? 0.0 : inHand,
            "own balance"_f = 1'000'000.0, "dealer's place"_f = 0, "house's bank"_f = 100'000'000.0, 0.0);
        // Indexed by seat with a blank at 0, so `sits` may hold only 1 to 7.
        const QStringList names{"", "Putri", "Wayan", "Sari", "Dewi", "Agus", "Mei Lin", "Budi"};
        // Avatar and level differ at each seat, so a mix-up shows: seat 5 gets avatar 45 and level
        // 6.
        for (const int sit : sits)
            protocol::AddRecord<protocol::baccarat::State>(
                init, "place"_f = sit, "id"_f = sit, "avatar"_f = sit == ownSit ? 12 : 9 * sit,
                "conId"_f = IdOf(sit), "name"_f = names[sit], "VIP"_f = sit % 2 == 0, "level"_f = sit + 1,
                "chips here"_f = inHand);
        for (int place = 8; place < 8 + guests; ++place)
            protocol::AddRecord<protocol::baccarat::State>(
                init, "place"_f = place, "id"_f = place, "avatar"_f = 3 * place % 70 + 1,
                "conId"_f = "g" + QString::number(place), "name"_f = "Guest", "VIP"_f = false, "level"_f = 2,
                "chips here"_f = 0.0);
        protocol::baccarat::State.Check(init);
        Tell(init, 1);
    }
    void Round(std::array<int, 2> first, double thenSeconds = 3) {
        Tell(protocol::Build<protocol::baccarat::Reset>("new round"_f = true), 2.4);
        Tell(protocol::Build<protocol::baccarat::FirstTiles>("player's tile"_f = first[0],
                                                             "banker's tile"_f = first[1]),
             thenSeconds);
    }
    void Turn(int seconds = 12) {
        Tell(protocol::Build<protocol::baccarat::Betting>("seconds"_f = seconds, 0.0, 0.0), 0.5);
    }
    // `inHand` is the count after the bet and is not worked out here: 10,000 staked from 500,000
    // needs 490,000.
    void Bet(int place, app::EnumBaccaratBet area, double amount, double inHand, bool accepted = true) {
        // Must match the conIds that Init gives, "g8" for the guest at place 8.
        const QString id = place > 7 ? "g" + QString::number(place) : IdOf(place);
        Tell(protocol::Build<protocol::baccarat::Bet>("accepted"_f = accepted, "id"_f = place, "conId"_f = id,
                                                      "place"_f = place, "area"_f = int(area),
                                                      "stake"_f = amount, "chips here"_f = inHand),
             0.2);
    }
    // One tap on an area of the felt, with the chip at `chip` chosen.
    void PlaceOwnBet(app::EnumBaccaratBet area, int chip = 0) {
        // The chip comes first, because the tap on the area stakes whichever chip is chosen by
        // then.
        TapId("toggleChip" + QString::number(chip));
        Tap(Game().tableBaccarat->Area(area)->tap->node);
        Advance(0.1);
    }
};
