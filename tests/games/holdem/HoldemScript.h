#pragma once

// The Hold'em room's part, for a table that has no room.

#include "games/holdem/TexasController.h"
#include "games/table/TableScript.h"
#include "rules/Notation.h"

struct HoldemScript : TableScript<games::TexasController> {
    HoldemScript() { ownSit = 5; }

    static table::PosCardRm& Row(int sit) { return Game().cards->Row(sit); }

    void Open(app::EnumRoomStatus status = app::EnumRoomStatus::Free, int level = 0) {
        OpenScene("SceneTexas", {.roomid = "texas",
                                 .game = "Texas",
                                 .status = core::EnumName(status),
                                 .region = "Macau",
                                 .level = level,
                                 .max = 9,
                                 .buytexas = 100'000});
    }

    void Join(int sit, double inHand = 100'000, const QString& name = "Budi") {
        Tell(Message("sit", true, -1, sit, 0, IdOf(sit), name, sit == ownSit ? 12 : 3 * sit, sit % 2, sit,
                     inHand, 500'000.0));
    }
    // Each seat of `sits` pays the blind and is dealt two cards; the player sees their own.
    void Deal(const std::vector<int>& sits, double blind, double inHand, const QString& own = "As Kd") {
        Message deal("bac", 0.0f, blind);
        for (const int sit : sits)
            deal.Add(sit, sit, IdOf(sit), inHand,
                     sit == ownSit ? QString::fromStdString(
                                         rules::CardUtilRm::EncodeCard(rules::CardsOf(own.toStdString())))
                                   : QString("0,0~|0,0~|"));
        Tell(deal, 0.4 + 0.2 * double(sits.size()) + 0.8);
    }
    void Turn(int sit, double inHand, double toCall, double minRaise, double thenSeconds = 0.3) {
        Tell(Message("bet", sit, 0, IdOf(sit), inHand, toCall, minRaise, toCall == 0, toCall > 0, true, true,
                     true, 15000.f),
             thenSeconds);
    }
    void DealBoard(const std::string& cards) {
        Message deal("crd");
        for (const rules::RMCard& card : rules::CardsOf(cards))
            deal.Add(card.Rank(), card.Suit());
        Tell(deal, 1.2);
    }
};
