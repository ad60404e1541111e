// The real banker tables against their real rooms, with a player who uses the pointer.

#include "app/util/Util.h"
#include "games/banker/BankerController.h"
#include "protocol/tables/Banker.h"
#include "support/TableRoomTest.h"

using namespace games;

namespace {

constexpr double Funds = 50'000'000;

struct BankerAgainstRoom : TableRoomTest, testing::WithParamInterface<EnumGameType> {
    static BankerController& Game() { return *BankerController::Instance; }
    bool Ceme() const { return GetParam() == EnumGameType::BCeme; }

    void Enter(EnumRoomStatus status = EnumRoomStatus::Free) {
        SignInWith(Funds, true);
        EnterRoom(GetParam(), status);
    }

    // Bets when asked, the smallest amount on every other round, and readies the hand as it lies.
    void Play() {
        if (FindId("btnBuyMin"))
            TapId("btnBuyMin");
        if (PopupManager::IsShowing<PopupDialog>())
            return PopupManager::EPopupDialog().Hide(false);
        if (Game().betController->BetShown() && FindId("btnCheck")) {
            Advance(0.3);
            TapId(++turns % 2 ? "btnBet1" : "btnCheck");
        } else if (Game().betController->ReadyShown() && FindId("btnReady")) {
            Advance(0.5);
            // The ready window may have closed meanwhile.
            if (Game().betController->ReadyShown() && FindId("btnReady"))
                TapId("btnReady");
        }
    }

    void PlayRound() {
        ASSERT_TRUE(PlayUntil("opn", play, 200));
        ASSERT_TRUE(PlayUntil("fin", play, 60));
        ASSERT_TRUE(PlayUntil("res", play, 60));
        ExpectSeatsAgree();

        Advance(4);
        ExpectTilesAccountedFor(*Game().tiles->deck);
    }

    bool Heard(const QString& type, int index, const protocol::Value& value) const {
        return std::ranges::any_of(
            heard, [&](const Message& m) { return m.Type() == type && m.Values().at(index) == value; });
    }

    std::function<void()> play = [this] { Play(); };
    int turns = 0;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, BankerAgainstRoom, testing::Values(EnumGameType::BQiu, EnumGameType::BCeme),
                         [](const auto& info) { return EnumName(info.param).toStdString(); });

TEST_P(BankerAgainstRoom, EveryLabelAgreesWithTheServiceAndNoTileIsLost) {
    Enter();
    SitDown();
    for (int round = 0; round < 4 && !HasFailure(); ++round)
        PlayRound();
    EXPECT_TRUE(Heard("bet", 3, me));
    EXPECT_TRUE(Heard("rea", 2, me) || Ceme());
}

TEST_P(BankerAgainstRoom, APlayerTakesTheBankBanksARoundGivesItUpAndCashesOut) {
    Enter();
    SitDown();
    TapId("switchDealer");
    Settle();
    TapId("buttonNextD");
    Settle();
    TapId("buttonBuy");
    ASSERT_TRUE(AdvanceUntil([this] { return Heard("dealer", 1, true); }, 20));
    const int own = PIO::userSitNo;
    ASSERT_TRUE(AdvanceUntil([&] { return Game().money->CurrentDealer() == own; }, 120));
    EXPECT_TRUE(PIO::userIsDealer);
    ASSERT_TRUE(PlayUntil("opn", play, 60));
    // The bank's own tiles were the player's to see, and nobody else's.
    ASSERT_TRUE(PlayUntil("fin", play, 60));
    EXPECT_FALSE(PIO::userIsDealer);

    TapId("switchDealer");
    ASSERT_TRUE(AdvanceUntil([this] { return Heard("dealer", 1, false); }, 20));
    ASSERT_TRUE(PlayUntil("res", play, 60));
    ASSERT_TRUE(PlayUntil("bcb", play, 60));
    // The bank passes once the marker has moved.
    EXPECT_TRUE(AdvanceUntil([&] { return Game().money->CurrentDealer() != own; }, 2));
    ASSERT_TRUE(PlayUntil("res", play, 60));
    ExpectSeatsAgree();

    // Between rounds, after the last chip of one and before the next deal.
    TapId("btnMin");
    Settle();
    TapId("buttonBuy");
    ASSERT_TRUE(AdvanceUntil([this] { return Heard("cash", 2, me); }, 20));
}

TEST_P(BankerAgainstRoom, MalformedMessagesOfEveryTypeLeaveTheTablePlayable) {
    Enter();
    SitDown();
    PlayRound();
    DeliverMalformed(heard, {"lob", "ful", "sam"});
    // A table state, a seat or a departure that fits is one, whatever its names; the room's own state puts
    // the table right again.
    PIO::Send<protocol::banker::AskState>();
    ASSERT_TRUE(PlayUntil("init", play, 10));
    PlayRound();
    EXPECT_EQ(Game().seats->Seat(PIO::userSitNo).ConId(), me);
}

TEST_P(BankerAgainstRoom, ASecondTableStateLaysEachStackOnce) {
    Enter();
    SitDown();
    ASSERT_TRUE(PlayUntil("bet", play, 60));
    PIO::Send<protocol::banker::AskState>();
    ASSERT_TRUE(PlayUntil("init", {}, 10));
    const Message state = heard.back().Type() == "init" ? heard.back() : Message();
    std::map<int, double> stacks;
    for (int at = 4; at < state.Count(); at += 10)
        if (state.GetInt(at) >= 1 && state.GetInt(at) <= 7)
            stacks[state.GetInt(at)] = state.GetDouble(at + 9);
    ASSERT_FALSE(stacks.empty());
    Deliver(state);
    for (const auto& [sit, stack] : stacks)
        EXPECT_EQ(Game().layout->StackAt(sit), stack) << "seat " << sit;
}

// The room repeats its closing and its countdown; a repeat neither clears the table again nor restarts the
// count.
TEST_P(BankerAgainstRoom, ARepeatedClosingOrCountdownDoesNothing) {
    Enter();
    Deliver(Message("cls"));
    Message state("init", 1, 1, Funds, 0);
    state.Add(3, 7, 2, QString("AI3"), QString("Budi"), false, 1, 50'000.0, true, 5'000.0);
    Deliver(state);
    ASSERT_EQ(Game().layout->StackAt(3), 5'000);
    Deliver(Message("cls"));
    EXPECT_EQ(Game().layout->StackAt(3), 5'000);

    Deliver(Message("cnt", true, 10));
    Advance(2.2);
    const QString counted = TextOf("tableText");
    Deliver(Message("cnt", true, 30));
    EXPECT_EQ(TextOf("tableText"), counted);
}
