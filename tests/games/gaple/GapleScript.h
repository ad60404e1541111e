#pragma once

// The Gaple room's part, for a table that has no room.

#include "games/gaple/GapleController.h"
#include "games/table/TableScript.h"

struct GapleScript : TableScript<games::GapleController> {
    GapleScript() { ownSit = 1; }

    static games::GapleSeat& Corner(int sit) { return Game().layout->Seat(sit); }
    static table::PosCard& TurnRow() { return *Game().tiles->hands->posTurn; }
    static table::PosCard& ChainRow() { return *Game().tiles->chain->row; }

    void Open(app::EnumRoomStatus status = app::EnumRoomStatus::Free, int level = 0) {
        OpenScene("SceneGaple", {.roomid = "13051",
                                 .game = "Gaple",
                                 .status = core::EnumName(status),
                                 .region = "Macau",
                                 .level = level,
                                 .max = 4,
                                 .buygaple = 10'000});
    }

    void Join(int sit, double inHand = 10'000, const QString& name = "Budi") {
        Tell(Message("joi", sit, IdOf(sit), name, "", inHand, false, sit % 3, sit, false,
                     sit == ownSit ? 12 : 9 * sit, 0.0, sit));
    }
    void Antes(double inHand = 9'000, double ante = 1'000, double thenSeconds = 3.6) {
        Message pot("pot");
        for (const int sit : games::gaple::sitAvailable)
            pot.Add(sit, sit, IdOf(sit), inHand, 0.98 * ante, ante);
        Tell(pot, thenSeconds);
    }
    // One tile to each seat for each of the player's faces.
    void Deal(const std::vector<int>& ownFaces) {
        Message deal("add");
        for (const int face : ownFaces)
            for (const int sit : games::gaple::sitAvailable)
                deal.Add(sit, sit == ownSit ? face : -1);
        chain = {};
        Tell(deal, 0.1 * deal.Count() + 1.2);
    }
    void Turn(int sit, bool standing = false) {
        Tell(Message("turn", sit, sit, IdOf(sit), standing, chain.topCount, chain.topValue, chain.botCount,
                     chain.botValue, chain.IsEmpty(), 15000.f),
             1.2);
    }
    void Draw(int sit, int face, rules::GapleEnd end = rules::GapleEnd::Any, double thenSeconds = 1.5) {
        const rules::GaplePlace laid = chain.Lay(face, end).value();
        Tell(Message("draw", sit, IdOf(sit), sit, face, laid.tableIdx, laid.place), thenSeconds);
    }
    void Pass(int sit, int face, double fee, double inHand, int toSit, double toInHand) {
        Tell(Message("pass", sit, IdOf(sit), sit, face, 0, rules::EnumGapleCard::IsSkipped, fee, inHand,
                     toSit, IdOf(toSit), toSit, toInHand));
    }
    void TapTile(int face) { Tap(TurnRow().GetCardByFaceIndex(face)->node); }

    rules::GapleChain chain;
};
