/*
 * Scripts domino rounds for four seats and takes pictures from the antes to the paid stakes, then
 * lays out the whole set to show how the chain bends. PlayRound serves an ordinary and a VIP
 * table: all its sums are multiples of one unit, and the picture names start with the name it is
 * given. The tiles played, the hands left over and the sums depend on each other across the
 * messages, so they must be changed together.
 */
#include "games/gaple/GapleScript.h"
#include "protocol/tables/Gaple.h"

using namespace protocol::literals;

using namespace games;
using rules::GapleEnd;
using rules::TileOf;

namespace wire = protocol::gaple;

namespace {

struct GapleShots : GapleScript {
    void SeatAll(double inHand, const QStringList& names) {
        // Seats 1, 3, 5 and 7 halve to the indexes 0 to 3, so the list needs four names.
        for (const int sit : gaple::sitAvailable)
            Join(sit, inHand, names[sit / 2]);
        Advance(4);
    }

    // A round in which every amount is a multiple of `unit`.
    void PlayRound(const QString& name, double unit, const QStringList& names) {
        const auto shot = [&](const char* phase) { Shot(name + "_" + phase); };
        SeatAll(889 * unit, names);
        Tell(protocol::Build<wire::NewRound>("new round"_f = true), 2.2);
        // 889 units less an ante of 25 leave 864, and four antes make a pot of 100.
        Antes(864 * unit, 25 * unit, 1.6);
        shot("1_antes");
        Advance(2);
        Deal({TileOf(2, 5), TileOf(0, 0), TileOf(1, 4), TileOf(5, 6), TileOf(0, 4), TileOf(1, 1),
              TileOf(3, 4)});
        Draw(3, TileOf(6, 6));
        Draw(5, TileOf(2, 6));
        Draw(7, TileOf(3, 6));
        Draw(3, TileOf(3, 3));
        Draw(5, TileOf(3, 5));
        Turn(ownSit);
        // The hand is lifted tile by tile.
        Advance(0.6);
        shot("2_turn");
        ShowToast();
        shot("2_toast");
        HideToast();
        // The chain runs from 2 to 5 by now, so this tile fits at either end and the player has to
        // choose.
        TapTile(TileOf(2, 5));
        Advance(0.6);
        shot("3_ends");
        Draw(ownSit, TileOf(2, 5), GapleEnd::Bot);
        Turn(7);
        // Seat 7 pays 10 units for its pass, going from 864 to 854, and the own seat gets them,
        // going to 874.
        Pass(7, -1, 10 * unit, 854 * unit, ownSit, 874 * unit);
        Advance(1.3);
        shot("4_pass");
        Advance(4);
        Turn(ownSit);
        shot("5_nothing");
        // This pass costs nothing: the amount is 0 and the stack stays at 874 units.
        Pass(ownSit, TileOf(0, 0), 0, 874 * unit, ownSit, 874 * unit);
        Advance(2);
        Tell(protocol::Build<wire::Standing>(), 0.5);
        shot("5_sitting_out");
        Tell(protocol::Build<wire::Playing>(), 0.5);

        // The own seat keeps five of its seven tiles, as 2|5 was laid and 0|0 went with the pass.
        const std::map<int, std::vector<int>> left{
            {1, {TileOf(1, 4), TileOf(5, 6), TileOf(0, 4), TileOf(1, 1), TileOf(3, 4)}},
            {3, {1, 2, 3, 8, 9}},
            {5, {5, 6, 11, 12, 13}},
            {7, {14, 15, 22, 23, 24}}};
        // The opened tiles begin with one each for seats 1 and 7, the two that passed; the loop
        // adds the rest.
        Message stop = protocol::Begin<wire::Stop>("dead end"_f = true, "seats"_f = "1~3~5~7~",
                                                   "finisher"_f = 0, ""),
                open = protocol::Build<wire::Open>("seat"_f = 1, "tile"_f = TileOf(0, 0), "seat"_f = 7,
                                                   "tile"_f = 25);
        for (const auto& [sit, faces] : left)
            for (const int face : faces) {
                // Tiles in other hands go out as -1 here, and their faces come only with the Open
                // message.
                protocol::AddRecord<wire::Stop>(stop, "seat"_f = sit, "tile"_f = sit == ownSit ? face : -1);
                protocol::AddRecord<wire::Open>(open, "seat"_f = sit, "tile"_f = face);
            }
        Tell(stop, 2);
        shot("6_dead_end");
        Advance(3);
        Tell(open, 3.4);
        // The winner gets 98 of the 100 units, so 864 becomes 962.
        Tell(protocol::Build<wire::PotWon>("seat"_f = 3, "conId"_f = IdOf(3), "stack"_f = 962 * unit,
                                           "amount"_f = 98 * unit),
             2.2);
        shot("7_pot");
        Advance(1.8);
        Message stakes = protocol::Begin<wire::StakesPaid>("stake for a pip"_f = 2 * unit);
        protocol::AddRecord<wire::StakesPaid>(stakes, "winner"_f = true, "seat"_f = 3, "conId"_f = IdOf(3),
                                              "pips"_f = 13, "pips behind"_f = 0, "amount"_f = 134 * unit,
                                              "stack before"_f = 962 * unit, "stack after"_f = 1096 * unit);
        // Each loser pays 2 units for each pip behind the winner's 13: 32 + 30 + 72 = 134, the
        // amount the winner gets above. Seat 1 holds 5 + 11 + 4 + 2 + 7 = 29 pips, 16 behind.
        for (const auto& [sit, behind] : {std::pair{1, 16}, {5, 15}, {7, 36}})
            protocol::AddRecord<wire::StakesPaid>(
                stakes, "winner"_f = false, "seat"_f = sit, "conId"_f = IdOf(sit), "pips"_f = 13 + behind,
                "pips behind"_f = behind, "amount"_f = 2 * behind * unit, "stack before"_f = 864 * unit,
                "stack after"_f = (864 - 2 * behind) * unit);
        Tell(stakes, 5.6);
        shot("8_stakes");
    }

    const QStringList names{"Sari", "Wayan", "Mei Lin", "Putri"};
};

} // namespace

TEST_F(GapleShots, round) {
    Open();
    PlayRound("gaple", 100, names);
}

TEST_F(GapleShots, vip) {
    Open(EnumRoomStatus::VIP, 7);
    User::Instance->chips = 99e12;
    // 889 units are 8.89e12 here, to show long amounts together with long names.
    PlayRound("gaple_vip", 1e10, QStringList(4, "Mohammadwww"));
}

// The whole set, shared between the arms and then all on one.
TEST_F(GapleShots, chains) {
    // Neighbours in this list make the tiles, so 29 numbers give the 28 tiles, each once, with
    // touching ends that match.
    const std::vector<int> pips{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 0,
                                2, 4, 6, 1, 3, 5, 0, 3, 6, 2, 5, 1, 4, 0};
    // None of the four seats is 0, so the table is seen by a watcher and the hands are dealt face
    // down.
    ownSit = 0;
    Open();
    SeatAll(88'900, names);
    // Starting at 14 puts 14 tiles on each arm. Starting at 0 puts all 28 at the bottom, and the
    // second loop has nothing to do.
    for (const int first : {14, 0}) {
        Tell(protocol::Build<wire::NewRound>("new round"_f = true), 2.2);
        Antes();
        Deal(std::vector(7, -1));
        const auto lay = [&](int index, GapleEnd end) {
            Draw(2 * (index % 4) + 1, TileOf(pips[index], pips[index + 1]), end, 0.1);
        };
        for (int index = first; index < 28; ++index)
            lay(index, GapleEnd::Bot);
        for (int index = first - 1; index >= 0; --index)
            lay(index, GapleEnd::Top);
        Advance(2.5);
        Shot(first ? "gaple_chain_both_arms" : "gaple_chain_one_arm");
    }
}
