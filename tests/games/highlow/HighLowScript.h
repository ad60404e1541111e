#pragma once

// The High-Low room's part, for a table that has no room.

#include "games/highlow/HighLowController.h"
#include "games/table/TableScript.h"

struct HighLowScript : TableScript<games::HighLowController> {
    HighLowScript() { ownSit = 4; }

    static games::HighLowMoney& Money() { return *Game().money; }
    static games::HighLowTiles& Tiles() { return *Game().tiles; }
    static games::BetControllerHighLow& Panel() { return *Game().betController; }

    void Open(app::EnumRoomStatus status = app::EnumRoomStatus::Free) {
        OpenScene("SceneHighLow", {.roomid = "highlow",
                                   .game = "HighLow",
                                   .status = core::EnumName(status),
                                   .region = "Macau",
                                   .level = 0,
                                   .max = 7,
                                   .buyhighlow = 100'000});
    }

    // The seats given, and nobody else, with an empty pot unless one is given.
    void State(const std::vector<int>& sits, double pot = 0, double inHand = 300'000,
               const std::map<int, double>& stakes = {}) {
        Message state("init", 1500, 1, 1'000'000.0, pot);
        for (const int sit : sits)
            state.Add(sit, sit, sit, IdOf(sit), names[std::size_t(sit) % names.size()], sit % 2 == 0, sit,
                      inHand, stakes.contains(sit) ? stakes.at(sit) : 0.0);
        Tell(state, 0.5);
    }
    void Sit(int sit, double inHand = 300'000) {
        Tell(Message("sit", true, 0, sit, sit, IdOf(sit), names[std::size_t(sit) % names.size()], sit, 1, sit,
                     inHand, 700'000.0),
             1);
    }
    void Blinds(const std::vector<int>& sits, double before, double blind, double inHand,
                double thenSeconds = 3.6) {
        Message blinds("bli", before);
        for (const int sit : sits)
            blinds.Add(sit, sit, IdOf(sit), inHand, blind);
        blinds.Add(before + blind * double(sits.size()));
        Tell(blinds, thenSeconds);
    }
    void Turn(int sit, int face, const QString& options, const QString& values, double inHand = 295'000,
              double thenSeconds = 1.6) {
        Tell(Message("turn", sit, sit, IdOf(sit), inHand, 10000.f, face, rules::CardUtil::cardValue[face],
                     options, values),
             thenSeconds);
    }
    void Bet(int sit, int option, double value, double stake, double inHand, bool allIn = false,
             double thenSeconds = 1.6) {
        Tell(Message("bet", sit, sit, IdOf(sit), inHand, option, value, stake, allIn), thenSeconds);
    }

    const QStringList names{"Sari", "Wayan", "Mei Lin", "Putri", "Budi", "Rizky", "Dewi", "Agus"};
};
