#pragma once

// What every table at which the seats and those who watch all bet against the house must hold to.

#include "protocol/tables/Places.h"
#include "service/players/Levels.h"
#include "service/tables/TableTest.h"

using namespace protocol::literals;

namespace service {

namespace places = protocol::places;

class PlacesTest : public TableTest {
protected:
    // The alternative of "sit" that refuses the seat.
    static constexpr int Refused = 1;

    // However it is split, a seat is never topped up past the largest buy-in, ten smallest ones, in a round
    // or between rounds, and its bets count: they stay its chips until the round is settled. A top-up that
    // does not fit whole adds what does, and the rest stays in the account. `bet` places a bet and gives
    // its cost.
    void ExpectTopUpsStopAtTheLargestBuyIn(const LeaverStep& bet) {
        const Guest sari = Enter("Sari");
        // Enough that the account is never what stops a top-up.
        service.SetChips(sari.Id(), 100 * BuyIn);
        sari->Send<places::Buy>("seat"_f = 3, "amount"_f = BuyIn, "board"_f = 1);
        sari.NextOwn(places::Sat);
        sari->Next(places::Betting);
        const auto topUp = [&](double amount) {
            sari->Send<places::Buy>("seat"_f = 0, "amount"_f = amount, "board"_f = 1);
            return sari.NextOwn(places::Rebought).Double("stack");
        };
        EXPECT_EQ(topUp(4 * BuyIn), 5 * BuyIn);
        const double staked = bet(sari);
        EXPECT_EQ(topUp(4 * BuyIn), 9 * BuyIn - staked);
        EXPECT_EQ(topUp(4 * BuyIn), 10 * BuyIn - staked) << "one buy-in fits, with the bet counted";
        EXPECT_EQ(service.Chips(sari.Id()), 90 * BuyIn);

        sari->Send<places::Buy>("seat"_f = 0, "amount"_f = BuyIn, "board"_f = 1);
        const support::Heard full = sari->Next(places::Sat);
        EXPECT_EQ(full.Form(), Refused);
        EXPECT_EQ(full.String("reason"),
                  "Top-up refused: your seat already holds as many chips as this table allows");
        sari->Next(places::Reset);
        sari->Send<places::Buy>("seat"_f = 0, "amount"_f = BuyIn, "board"_f = 1);
        EXPECT_EQ(sari->Next(places::Sat).Form(), Refused);
        EXPECT_EQ(service.Chips(sari.Id()), 90 * BuyIn);
    }

    // The shared rule for those who leave a round (see TableTest), with bets on the board.
    void ExpectALeaversBetsToBeSettledAsIfTheSeatStayed(const LeaverStep& bet, const LeaverStep& decided) {
        const auto sit = [](const Guest& leaver) {
            leaver->Send<places::Buy>("seat"_f = 3, "amount"_f = BuyIn, "board"_f = 1);
            leaver.NextOwn(places::Sat);
            leaver->Next(places::Betting);
        };
        ExpectALeaverToBeSettledAsIfTheSeatStayed(sit, bet, decided);
    }

    // A top-up in the middle of a round is its seat's as much as the chips it sat down with: should the
    // service stop once another has left the round, a restart gives each their stack and their bet back, with
    // nothing shared out. `kind` is what both bet on.
    template <const protocol::MessageSpec& PlaceBet, protocol::FieldName Kind>
    void ExpectAnInRoundTopUpToOutlastACrashAfterALeaver(int kind) {
        service.KeepOnDisk();
        const double wealth = 10 * BuyIn;
        const Guest ayu = Enter("Ayu"), bima = Enter("Bima");
        const auto sit = [&](const Guest& guest, int seat, double amount) {
            service.SetChips(guest.Id(), wealth);
            guest->Send<places::Buy>("seat"_f = seat, "amount"_f = amount, "board"_f = 1);
            guest.NextOwn(places::Sat);
        };
        sit(ayu, 3, 5 * BuyIn);
        sit(bima, 4, 9 * BuyIn);
        bima->Next(places::Betting);
        for (const Guest* bettor : {&ayu, &bima})
            (*bettor)->Send<PlaceBet>(protocol::NameTag<Kind>{} = kind, "stake"_f = BuyIn / 10);
        bima->Send<places::Buy>("seat"_f = 0, "amount"_f = BuyIn, "board"_f = 1);
        bima.NextOwn(places::Rebought);
        ayu->Send<protocol::common::Stand>();
        ayu.NextOwn(places::Stood);
        service.Stop();
        service.Start();
        EXPECT_EQ(service.Chips(bima.Id()), wealth);
        EXPECT_EQ(service.Chips(ayu.Id()), wealth);
    }

    // A seat at a table for VIP members needs VIP time, and so does a bet from a place; anybody may watch.
    // `kind` is what the bet is on, `bet` the answer to a bet, which `accepted` reads, and `settled` the
    // message after which no bet is answered.
    template <const protocol::MessageSpec& PlaceBet, protocol::FieldName Kind>
    void ExpectOnlyVipMembersBet(int kind, const protocol::MessageSpec& bet,
                                 bool (*accepted)(const protocol::Fields&),
                                 const protocol::MessageSpec& settled) {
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
        seated->Send<places::Buy>("seat"_f = 0, "amount"_f = buyIn, "board"_f = 1);
        seated.NextOwn(places::Sat);
        other->Send<places::Buy>("seat"_f = 0, "amount"_f = buyIn, "board"_f = 1);
        support::Heard refusal = other->Next(places::Sat);
        while (refusal.Form() != Refused)
            refusal = other->Next(places::Sat);
        EXPECT_EQ(refusal.String("reason"), "This table is for VIP members");

        other->Next(places::Betting);
        for (const Guest* bettor : {&other, &vip})
            (*bettor)->Send<PlaceBet>(protocol::NameTag<Kind>{} = kind, "stake"_f = buyIn / 10);
        other->Next(settled);
        const auto answers = [&](const Guest& bettor, bool taken) {
            return std::ranges::count_if(bettor->All(bet), [&](const support::Heard& answer) {
                return accepted(answer) == taken && (!taken || answer.String("conId") == bettor.Id());
            });
        };
        EXPECT_EQ(answers(other, false), 1);
        EXPECT_EQ(answers(other, true), 0);
        EXPECT_EQ(answers(vip, true), 1);
        EXPECT_EQ(service.Chips(other.Id()), rich);
    }
};

} // namespace service
