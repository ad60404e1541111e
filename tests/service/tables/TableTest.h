#pragma once

// The fixture of tests that sit down at a table of the real service.

#include "protocol/tables/Common.h"
#include "protocol/tables/QiuQiu.h"
#include "support/TestService.h"

#include <gmock/gmock.h>

#include <functional>

using namespace protocol::literals;

namespace service {

using protocol::Fields;
using protocol::Message;
using protocol::MessageSpec;
using support::As;
using support::Heard;
using support::Is;

// The smallest buy-in at the lowest level, and what every guest starts with.
inline constexpr double BuyIn = 100'000;
inline constexpr double Wealth = 1'000'000;

struct Guest {
    support::TestSeat* operator->() const { return seat.get(); }
    const QString& Id() const { return player->id; }

    // The next message of the declaration whose value of that name is the guest's connect id.
    support::Heard NextOwn(const protocol::MessageSpec& spec, std::string_view name = "conId") const {
        for (;;)
            if (support::Heard message = seat->Next(spec); message.String(name) == Id())
                return message;
    }

    support::TestPlayer* player = nullptr;
    std::unique_ptr<support::TestSeat> seat;
};

class TableTest : public support::ServiceTest {
protected:
    Guest Enter(support::TestPlayer& player) {
        return {&player, player.Join(roomId, roomType, roomData, {{"fn", player.session.profile.name}})};
    }

    Guest Enter(const QString& name) {
        support::TestPlayer& player = service.SignIn(name);
        service.SetChips(player.id, Wealth);
        return Enter(player);
    }

    // Gives the seat, which is another than the one asked for if a computer player has that.
    static int Sit(const Guest& guest, int seat, double amount = BuyIn,
                   const protocol::MessageSpec& joined = protocol::qiuqiu::Joined) {
        guest->Send<protocol::common::Buy>("seat"_f = seat, "amount"_f = amount, "name"_f = QString(),
                                           "last name"_f = QString());
        return guest.NextOwn(joined).Int("seat");
    }

    // A step of a leaver's round, which gives an amount.
    using LeaverStep = std::function<double(const Guest&)>;

    // Whoever stands up, or loses the link, while chips of theirs are in a round that decides every hand at
    // once, whoever is there to see it, leaves them there: they are decided as if the seat had stayed, and
    // what they come to goes home with the round, never the stake at once. `sit` seats the leaver with one
    // buy-in and waits until it may bet; `bet` places its bets and gives what they cost; `decided` waits, on
    // another who watches, for the round to be decided and gives what those bets returned.
    void ExpectALeaverToBeSettledAsIfTheSeatStayed(const std::function<void(const Guest&)>& sit,
                                                   const LeaverStep& bet, const LeaverStep& decided) {
        const Guest watcher = Enter("Wati");
        for (const bool linkLost : {false, true}) {
            SCOPED_TRACE(linkLost ? "the link is lost" : "the seat stands up");
            const Guest leaver = Enter(linkLost ? "Dewi" : "Citra");
            sit(leaver);
            const double staked = bet(leaver);
            if (linkLost)
                leaver->connection->Disconnect();
            else
                leaver->Send<protocol::common::Stand>();
            Settle();
            EXPECT_EQ(service.Chips(leaver.Id()), Wealth - BuyIn) << "no bet comes back before it is decided";
            EXPECT_EQ(context.stakes.Amount(roomId, leaver.Id()), BuyIn)
                << "a round cut short undoes the bets";
            const double returned = decided(watcher);
            EXPECT_EQ(service.Chips(leaver.Id()), Wealth - staked + returned);
            EXPECT_EQ(context.stakes.Amount(roomId, leaver.Id()), 0);
        }
    }

    void UseTable(const QString& id, const QString& type, int level = 0) {
        roomId = id;
        roomType = type;
        roomData.Set("Level", QString::number(level));
    }

    QString Listed(const QString& key) { return context.rooms.Find(roomId)->Data().Get(key); }

    QString roomId = "11001";
    QString roomType = "4CardN";
    protocol::TextMap roomData{{"Level", "0"}, {"Region", "Macau"}};
};

} // namespace service
