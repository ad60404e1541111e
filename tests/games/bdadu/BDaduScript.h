#pragma once

// The Bandar Dadu room's part, for a table that has no room.

#include "devtools/scripts/BDaduRoom.h"
#include "games/bdadu/BDaduController.h"
#include "games/table/TableScript.h"
#include "protocol/tables/BDadu.h"

using namespace protocol::literals;

// On any fixture that has the script's part and lets time pass; a test's own by default.
template <class Fixture = TableScript<games::bdadu::BDaduController>>
struct BDaduScriptOn : Fixture {
    static constexpr double Unit = 1'000;

    BDaduScriptOn() { this->ownSit = 3; }

    void Open(app::EnumRoomStatus status = app::EnumRoomStatus::Free, int level = 0) {
        platform::Settings::SetInt(games::bdadu::BDaduTutorial::Setting, 1);
        this->OpenScene("SceneBDadu", devtools::BDaduRoom(status, level));
    }

    static QString NameOf(int place) {
        static const QStringList names{"Sari", "Wayan", "Mei Lin", "Putri",   "Budi",   "Dewi",
                                       "Agus", "Rina",  "Joko",    "Lestari", "Hendra", "Sinta"};
        return names[place % names.size()];
    }

    // The player on the own seat, the other seats full and `guests` spectators from place 7 on.
    void Init(int guests = 8, double inHand = 50 * Unit) {
        protocol::Message state = protocol::Begin<protocol::bdadu::State>(
            "version"_f = 1500, "own id"_f = 1, "own chips here"_f = inHand, "own balance"_f = 1e6);
        for (int place = 1; place <= 6 + guests; ++place)
            protocol::AddRecord<protocol::bdadu::State>(
                state, "place"_f = place, "id"_f = place, "avatar"_f = place + 3,
                "conId"_f = this->IdOf(place), "name"_f = NameOf(place), "VIP"_f = place % 2 == 0,
                "level"_f = place % 9, "chips here"_f = place == this->ownSit ? inHand : 40 * Unit);
        protocol::bdadu::State.Check(state);
        this->Tell(state, 1);
    }

    void Bet(int place, int kind, double stake, double inHand) {
        this->Tell(protocol::Build<protocol::bdadu::Bet>(true, "id"_f = place, "conId"_f = this->IdOf(place),
                                                         "place"_f = place, "kind"_f = kind,
                                                         "stake"_f = stake, "chips here"_f = inHand),
                   0.1);
    }
    void TapArea(int kind) { this->Tap(this->Game().board->Area(kind)->node); }
};

using BDaduScript = BDaduScriptOn<>;
