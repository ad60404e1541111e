/*
 * Plays scripted QiuQiu rounds by feeding protocol messages to the table and takes pictures at the
 * phases of the round. PlayRound holds the script, and the tests around it vary the room, the
 * layout, the own seat, the names and the size of the money. The messages form one continuous
 * round, so their order and amounts depend on each other, and the number after each Tell is the
 * time given to the table before the next one. Seats count from one, while the lists of names
 * count from zero.
 */
#include "games/qiuqiu/QiuQiuScript.h"
#include "protocol/tables/QiuQiu.h"
#include "rules/CardUtil.h"

using namespace protocol::literals;

using namespace games;

namespace wire = protocol::qiuqiu;

namespace {

struct QiuQiuShots : QiuQiuScript {
    // A round with seven seats, in which every amount is a multiple of `unit`.
    void PlayRound(const QString& name, double unit, const QStringList& names) {
        // Seat 6 folds before the fourth tile, so it is missing from live, which later steers the
        // last deal and the opening of hands.
        const std::vector<int> all{1, 2, 3, 4, 5, 6, 7};
        const std::vector<int> live{1, 2, 3, 4, 5, 7};
        const auto shot = [&](const char* phase) { Shot(name + "_" + phase); };
        // A call or a raise, which are laid out alike.
        const auto bet = [&](const protocol::MessageSpec& spec, int sit, double amount) {
            // Stacks are counted from the 888 units left after the blind. With a unit of 100, a
            // bet of 37.5 sends an amount of 3,750 and a stack of 85,050.
            Tell(protocol::Build(spec, "seat"_f = sit, "stack"_f = (888 - amount) * unit,
                                 "amount"_f = amount * unit, "name"_f = names[sit - 1]),
                 0.5);
        };
        // One unit more than the 888 used below, because the blind takes it; seven blinds then
        // make the first pot of 7 units.
        for (const int sit : all)
            Join(sit, 889 * unit, names[sit - 1]);
        Advance(4);
        Tell(protocol::Build<wire::NewRound>("new round"_f = true, "round"_f = 1,
                                             "rule"_f = EnumBetRule::NoRule, "admin's seat"_f = 6,
                                             "conId"_f = IdOf(6), "name"_f = names[5]),
             1.3);
        shot("1_shuffle");
        Advance(0.7);
        Blinds(all, 888 * unit, unit);
        Tell(protocol::Build<wire::Pot>("pot"_f = 0, "amount"_f = 7 * unit), 1.2);
        Deal(all, {5, 17, 24});
        // Seat 1 puts in 12.5, seat 3 raises to 37.5 and the rest follow. That leaves seat 1 with
        // 25 to pay, the amount passed to its Turn below.
        for (const int sit : {1, 3, 4, 5, 7})
            bet(sit == 3 ? wire::Raised : wire::Called, sit, sit == 1 ? 12.5 : 37.5);
        Tell(protocol::Build<wire::Folded>("seat"_f = 6, "conId"_f = IdOf(6), "name"_f = names[5]), 1);
        Turn(1, 25 * unit);
        Advance(3);
        shot("2_waiting");
        Turn(ownSit, 37.5 * unit, 888 * unit, 25 * unit);
        Advance(9);
        shot("3_turn");
        ShowToast();
        shot("3_toast");
        HideToast();
        // The whole stack of 888 units goes in, which is why several pots follow.
        Tell(protocol::Build<wire::WentAllIn>("seat"_f = ownSit, "amount"_f = 888 * unit,
                                              "name"_f = names[ownSit - 1]),
             0.7);
        // The amount field is repeated, once per pot. The first, 225 units, is the sum that the
        // Win message pays out at the end.
        Tell(protocol::Build<wire::Pot>("pot"_f = 1, "amount"_f = 225 * unit, "amount"_f = 444 * unit,
                                        "amount"_f = 222 * unit, "amount"_f = 111 * unit),
             1.5);
        Deal(live, {12});
        bet(wire::Called, 1, 50);
        Tell(protocol::Build<wire::Pot>("pot"_f = 2, "amount"_f = 50 * unit), 1);

        // Both messages begin empty and gain one record per live seat in the loop, so each goes
        // out once for the whole table.
        Message count = protocol::Begin<wire::ArrangeTime>(), open = protocol::Begin<wire::Open>();
        // One hand per entry of live, in the same order, so the second belongs to seat 2 and
        // repeats the tiles 5, 17, 24 and 12 used in the deals. No tile number occurs twice among
        // the 24.
        const std::vector<rules::QiuHand> hands{{1, 8, 20, 3}, {5, 17, 24, 12}, {0, 7, 13, 18},
                                                {2, 26, 4, 9}, {6, 10, 11, 14}, {15, 16, 19, 21}};
        for (int index = 0; const auto& [a, b, c, d] : hands) {
            using namespace rules::CardUtil;
            const int sit = live[index++];
            protocol::AddRecord<wire::ArrangeTime>(count, "seat"_f = sit, "time"_f = 15000.f,
                                                   "conId"_f = IdOf(sit));
            // The special state comes from all four tiles and the pair values from the first two
            // and the last two. Both pair values use the same field name, so their order tells
            // them apart, and swapping them would swap the pairs.
            protocol::AddRecord<wire::Open>(
                open, "seat"_f = sit, "tile"_f = a, "tile"_f = b, "tile"_f = c, "tile"_f = d,
                "special"_f = GetSpecialState({a, b, c, d}), "pair value"_f = GetPairValue(a, b),
                "pair value"_f = GetPairValue(c, d), "conId"_f = "", "name"_f = "");
        }
        Tell(count, 2);
        Tell(protocol::Build<wire::Arranged>("seat"_f = 5, "conId"_f = IdOf(5), "name"_f = ""), 0.5);
        shot("4_arrange");
        // The arranging timers are stopped before the hands open, so no countdown runs on into the
        // next pictures.
        Tell(protocol::Build<wire::TimersStop>());
        Tell(open, 6);
        shot("5_open");
        Tell(protocol::Build<wire::Spread>("pot"_f = 1), 2);
        Tell(protocol::Build<wire::Win>("pot"_f = 1, "side pot"_f = 0, "amount"_f = qint64(225 * unit),
                                        "seat"_f = 3, "stack"_f = qint64(1000 * unit), "returned"_f = false),
             2.2);
        shot("6_win");
    }

    // Needs seven entries, as seat 7 reads names[6].
    const QStringList names{"Budi", "Sari", "Wayan", "Dewi", "Agus", "Mei Lin", "Putri"};
};

} // namespace

// Seats 1 and 6 join early for the picture of watching. PlayRound then joins all seven seats,
// these two included, with its own stacks and names.
TEST_F(QiuQiuShots, simple) {
    Open();
    Join(1);
    Join(6, 24'500, "Dewi");
    Advance(2);
    Shot("qiuqiu_0_watching");
    PlayRound("qiuqiu", 100, names);
}

// The settings are stored before Open, so the table is built with them. Seven copies of a wide
// name and a unit of 1e10, which makes a bet of 37.5 units 375 billion, strain the width of the
// labels.
TEST_F(QiuQiuShots, classic) {
    platform::Settings::SetInt("layout", 1);
    platform::Settings::SetInt("rotatesit", 1);
    Open(EnumRoomStatus::VIP, 7);
    Shot("qiuqiu_classic_0_watching");
    User::Instance->chips = 99e12;
    PlayRound("qiuqiu_classic", 1e10, QStringList(7, "Mohammadwww"));
}

// ownSit moves to 4 before Open, and PlayRound takes the own turn and the all-in from it. A unit
// of 2 keeps the half amounts whole: 37.5 becomes 75.
TEST_F(QiuQiuShots, premium) {
    PIO::selectedCardMode = EnumCardMode::HidePair;
    ownSit = 4;
    Open(EnumRoomStatus::Premium);
    PlayRound("qiuqiu_premium", 2, names);
}

// A player who sits down while a hand is played is told to wait for the next, while the dealer's bubble
// tells of the hand.
TEST_F(QiuQiuShots, welcome) {
    // The language is switched before the table is opened anew. Joining the own seat after the
    // blinds is what puts the arrival in the middle of a hand.
    for (const EnumLanguange language : {EnumLanguange::en, EnumLanguange::id}) {
        SingletonLanguange::InitLanguage(language);
        Open();
        for (const int sit : {1, 3, 5, 6})
            Join(sit, 10'000, names[sit - 1]);
        Blinds({1, 3, 5, 6});
        Join(ownSit, 10'000, names[ownSit - 1]);
        Tell(protocol::Build<wire::Called>("seat"_f = 1, "stack"_f = 9'800.0, "amount"_f = 100.0,
                                           "name"_f = names[0]),
             0.6);
        Shot("qiuqiu_welcome_" + core::EnumName(language));
    }
}
