// Who is at a table: the chat's list of those present follows the room's comings and goings, at every table.

#include "games/bdadu/BDaduTutorial.h"
#include "platform/device/Settings.h"
#include "support/GameMoves.h"
#include "support/TableRoomTest.h"

#include <gmock/gmock.h>

using namespace games;

namespace {

struct MembersPresent : TableRoomTest, testing::WithParamInterface<support::GameMoves> {
    static constexpr double Funds = 50'000'000;

    MembersPresent() {
        platform::Settings::SetInt("ugc", 1);
        // Its first showing would cover the table.
        platform::Settings::SetInt(bdadu::BDaduTutorial::Setting, 1);
    }

    // The people in the service's room; the computer players are at their seats, and come and go with them.
    QStringList InTheRoom() {
        QStringList names;
        for (const service::Member* member : ServiceRoom().Members())
            names.push_back(member->firstname);
        names.sort();
        return names;
    }
    QStringList Listed() {
        QStringList names = TextsOf("userNameText");
        names.sort();
        return names;
    }
};

} // namespace

TEST_P(MembersPresent, TheChatListsEveryoneInTheRoomAndNobodyWhoLeft) {
    SignInWith(Funds);
    EnterRoom(GetParam().game);
    std::unique_ptr<support::TestSeat> bob = Visit("Bob", Funds);
    std::unique_ptr<support::TestSeat> cici = Visit("Cici", Funds);
    Advance(3);
    TapId("toggleChat");
    Settle();
    EXPECT_EQ(Listed(), InTheRoom());
    EXPECT_TRUE(Listed().contains("Bob"));

    bob.reset();
    Advance(3);
    EXPECT_EQ(Listed(), InTheRoom());
    EXPECT_FALSE(Listed().contains("Bob"));
}

INSTANTIATE_TEST_SUITE_P(Games, MembersPresent, testing::ValuesIn(support::AllGameMoves()),
                         [](const auto& game) { return EnumName(game.param.game).toStdString(); });
