/*
 * Signs a player in, enters the room and brings in Bob, with small steps for tapping and waiting
 * in between. The calls build on one another: Enter must come before SeatBob, which fills `bob`,
 * `bobId` and `bobSit`, and OpenBobsMenu then taps the image at that seat.
 */
#pragma once

// A real QiuQiu table with a second person at hand, for the popups that are opened over it.

#include "protocol/tables/Common.h"
#include "support/TableRoomTest.h"

using namespace protocol::literals;

struct LiveTableTest : TableRoomTest {
    static constexpr double Funds = 5'000'000'000;

    void Enter(app::EnumRoomStatus status = app::EnumRoomStatus::Free) {
        SignInWith(Funds, status != app::EnumRoomStatus::Free);
        EnterRoom(app::EnumGameType::QiuQiu, status);
    }

    // Taps, and lets whatever that opens, slides or asks come to rest.
    void Choose(const QString& id) {
        TapId(id);
        Advance(0.8);
    }
    void ChooseFromDrawer(const QString& id) {
        TapId("toggleMenu");
        Choose(id);
    }
    bool AwaitId(const QString& id, double limit = 10) {
        // The id is looked up before each step of 0.5, so an item already there costs no time.
        for (const double end = clock.Now() + limit; !FindId(id) && clock.Now() < end;)
            Advance(0.5);
        return FindId(id);
    }
    bool SeesText(const QString& key) { return Sees(app::SingletonLanguange::Get(key)); }

    void SeatBob(const QString& name = "Bob") {
        bob = Visit(name, Funds);
        // The loop does not stop at the first free seat, so the last free one in the order of
        // Numbers() is taken.
        for (const int number : Table().seats->Numbers())
            if (!Table().seats->Seat(number).HasPlayer())
                bobSit = number;
        bob->Send<protocol::common::Buy>("seat"_f = bobSit, "amount"_f = backend::PIO::currentRoom->BuyMax());
        // The id is read from the seat, so the buy-in must have been answered first.
        ASSERT_TRUE(wait([this] { return Table().seats->Seat(bobSit).HasPlayer(); }));
        bobId = Table().seats->Seat(bobSit).ConId();
        Advance(1);
    }
    void OpenBobsMenu() {
        Tap(Table().seats->Seat(bobSit).playerImage);
        Settle();
    }

    std::unique_ptr<support::TestSeat> bob;
    QString bobId;
    int bobSit = 0;
};
