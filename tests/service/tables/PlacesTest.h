#pragma once

// What every table at which the seats and those who watch all bet against the house must hold to.

#include "service/players/Levels.h"
#include "service/tables/TableTest.h"

namespace service {

class PlacesTest : public TableTest {
protected:
    // However it is split, a seat is never topped up past the largest buy-in, ten smallest ones, in a round
    // or between rounds.
    void ExpectTopUpsStopAtTheLargestBuyIn() {
        const Guest sari = Enter("Sari");
        // Enough that the account is never what stops a top-up.
        service.SetChips(sari.Id(), 100 * BuyIn);
        sari->Send("buy", 3, BuyIn, 1);
        sari.NextOwn("sit", 4);
        sari->Next("turn");
        for (const bool accepted : {true, true, true, false}) {
            sari->Send("buy", 0, 3 * BuyIn, 1);
            if (accepted)
                sari.NextOwn("rin");
            else
                EXPECT_FALSE(sari->Next("sit").GetBool(0));
        }
        sari->Next("res");
        sari->Send("buy", 0, BuyIn, 1);
        EXPECT_FALSE(sari->Next("sit").GetBool(0));
        EXPECT_EQ(service.Chips(sari.Id()), 90 * BuyIn);
    }

    // A seat at a table for VIP members needs VIP time, and so does a bet from a place; anybody may watch.
    // `kind` is what the bet is on, and `settled` the message after which no bet is answered.
    void ExpectOnlyVipMembersBet(int kind, const QString& settled) {
        roomData.Set("Level", QString::number(FirstVipLevel));
        const double buyIn = BuyInBase(FirstVipLevel);
        const double rich = 100 * buyIn;
        std::vector<Guest> guests;
        for (const char* name : {"Vera", "Wim", "Otto"}) {
            guests.push_back(Enter(name));
            service.SetChips(guests.back().Id(), rich);
        }
        const Guest &seated = guests[0], &vip = guests[1], &other = guests[2];
        for (const Guest* member : {&seated, &vip})
            service.SetVip(member->Id());
        seated->Send("buy", 0, buyIn, 1);
        seated.NextOwn("sit", 4);
        other->Send("buy", 0, buyIn, 1);
        Message refusal = other->Next("sit");
        while (refusal.GetBool(0))
            refusal = other->Next("sit");
        EXPECT_EQ(refusal.GetString(1), "This table is for VIP members");

        other->Next("turn");
        for (const Guest* bettor : {&other, &vip})
            (*bettor)->Send("bet", kind, buyIn / 10);
        other->Next(settled);
        const auto answers = [&](const Guest& bettor, bool accepted) {
            return std::ranges::count_if(bettor->All("bet"), [&](const Message& bet) {
                return bet.GetBool(0) == accepted && (!accepted || bet.GetString(2) == bettor.Id());
            });
        };
        EXPECT_EQ(answers(other, false), 1);
        EXPECT_EQ(answers(other, true), 0);
        EXPECT_EQ(answers(vip, true), 1);
        EXPECT_EQ(service.Chips(other.Id()), rich);
    }
};

} // namespace service
