// The real banker tables against their real rooms, with a player who uses the pointer.

#include "app/util/Util.h"
#include "games/banker/BankerController.h"
#include "protocol/tables/Banker.h"
#include "support/TableRoomTest.h"

using namespace protocol::literals;

using namespace games;
using protocol::Fields;
namespace wire = protocol::banker;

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
            // As with the ready window, the betting may have closed meanwhile.
            const QString button = ++turns % 2 ? "btnBet1" : "btnCheck";
            if (Game().betController->BetShown() && FindId(button))
                TapId(button);
        } else if (Game().betController->ReadyShown() && FindId("btnReady")) {
            Advance(0.5);
            // The ready window may have closed meanwhile.
            if (Game().betController->ReadyShown() && FindId("btnReady"))
                TapId("btnReady");
        }
    }

    void PlayRound() {
        ASSERT_TRUE(PlayUntil(wire::OpenQiu, play, 200));
        ASSERT_TRUE(PlayUntil(wire::Finished, play, 60));
        ASSERT_TRUE(PlayUntil(wire::NewRound, play, 60));
        ExpectSeatsAgree();

        Advance(4);
        ExpectTilesAccountedFor(*Game().tiles->deck);
    }

    // Whether the room has told of something of the player's own.
    bool HeardOwn(const protocol::MessageSpec& spec) const {
        return AnyHeard(spec, [this](const Fields& m) { return m.Has("conId") && m.String("conId") == me; });
    }
    // Whether the room has answered the bank's alternative: given, or given up.
    bool HeardBank(int form) const {
        return AnyHeard(wire::Bank, [form](const Fields& m) { return m.Form() == form; });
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
    EXPECT_TRUE(HeardOwn(wire::Bet));
    EXPECT_TRUE(HeardOwn(wire::Ready) || Ceme());
}

TEST_P(BankerAgainstRoom, APlayerTakesTheBankBanksARoundGivesItUpAndCashesOut) {
    Enter();
    SitDown();
    TapId("switchDealer");
    Settle();
    TapId("buttonNextD");
    Settle();
    TapId("buttonBuy");
    ASSERT_TRUE(AdvanceUntil([this] { return HeardBank(0); }, 20));
    const int own = PIO::userSitNo;
    ASSERT_TRUE(AdvanceUntil([&] { return Game().money->CurrentDealer() == own; }, 120));
    EXPECT_TRUE(PIO::userIsDealer);
    ASSERT_TRUE(PlayUntil(wire::OpenQiu, play, 60));
    // The bank's own tiles were the player's to see, and nobody else's.
    ASSERT_TRUE(PlayUntil(wire::Finished, play, 60));
    EXPECT_FALSE(PIO::userIsDealer);

    TapId("switchDealer");
    ASSERT_TRUE(AdvanceUntil([this] { return HeardBank(1); }, 20));
    ASSERT_TRUE(PlayUntil(wire::NewRound, play, 60));
    ASSERT_TRUE(PlayUntil(wire::BlindQiu, play, 60));
    // The bank passes once the marker has moved.
    EXPECT_TRUE(AdvanceUntil([&] { return Game().money->CurrentDealer() != own; }, 2));
    ASSERT_TRUE(PlayUntil(wire::NewRound, play, 60));
    ExpectSeatsAgree();

    // Between rounds, after the last chip of one and before the next deal.
    TapId("btnMin");
    Settle();
    TapId("buttonBuy");
    ASSERT_TRUE(AdvanceUntil(
        [this] {
            return AnyHeard(wire::CashedOut,
                            [this](const Fields& m) { return m.Form() == 0 && m.String("conId") == me; });
        },
        20));
}

// The room changes a dealt seat's chips only after the round, and the popups say so as they open, not only at
// the confirmation; between rounds they say nothing of it.
TEST_P(BankerAgainstRoom, TheBuyInSaysAsItOpensThatChipsWaitForTheRoundsEnd) {
    Enter();
    SitDown();
    ASSERT_TRUE(PlayUntil(wire::BlindQiu, play, 120));
    for (const QString button : {"btnBuy", "btnMin"}) {
        TapId(button);
        Settle();
        EXPECT_TRUE(Sees(SingletonLanguange::Get("BuyBetweenRounds"))) << button.toStdString();
        ASSERT_TRUE(PopupManager::Frontmost());
        PopupManager::Frontmost()->Hide(false);
        Settle();
    }
    ASSERT_TRUE(PlayUntil(wire::NewRound, play, 120));
    TapId("btnBuy");
    Settle();
    EXPECT_FALSE(Sees(SingletonLanguange::Get("BuyBetweenRounds")));
}

// A top-up asked for during the bets is refused, and costs the player nothing of the turn: the bet panel is
// still there when the refusal has been read, and takes the bet. It used to be gone.
TEST_P(BankerAgainstRoom, ARefusedTopUpDuringTheBetsCostsNoTurn) {
    Enter();
    SitDown();
    ASSERT_TRUE(AdvanceUntil([] { return Game().betController->BetShown(); }, 120));
    TapId("btnBuy");
    Settle();
    TapId("buttonBuy");
    ASSERT_TRUE(AdvanceUntil([] { return PopupManager::IsShowing<PopupDialog>(); }, 5));
    EXPECT_TRUE(Sees(SingletonLanguange::Get("Chips can be added between rounds")));
    TapText("OK");
    Settle();
    ASSERT_TRUE(Game().betController->BetShown());
    TapId("btnBet1");
    EXPECT_TRUE(AdvanceUntil([this] { return HeardOwn(wire::Bet); }, 5));
}

TEST_P(BankerAgainstRoom, MalformedMessagesOfEveryTypeLeaveTheTablePlayable) {
    Enter();
    SitDown();
    PlayRound();
    DeliverMalformed(heard);
    // A table state, a seat or a departure that fits is one, whatever its names; the room's own state puts
    // the table right again.
    PIO::Send<wire::AskState>();
    ASSERT_TRUE(PlayUntil(wire::State, play, 10));
    PlayRound();
    EXPECT_EQ(Game().seats->Seat(PIO::userSitNo).ConId(), me);
}

TEST_P(BankerAgainstRoom, ASecondTableStateLaysEachStackOnce) {
    Enter();
    SitDown();
    ASSERT_TRUE(PlayUntil(wire::Bet, play, 60));
    PIO::Send<wire::AskState>();
    ASSERT_TRUE(PlayUntil(wire::State, {}, 10));
    ASSERT_TRUE(support::Is(wire::State, heard.back()));
    const support::Heard state(wire::State, heard.back());
    std::map<int, double> stacks;
    for (int at = 0; at < state.Records(); ++at)
        if (const Fields record = state.Record(at); record.Int("place") >= 1 && record.Int("place") <= 7)
            stacks[record.Int("place")] = record.Double("bet");
    ASSERT_FALSE(stacks.empty());
    Deliver(state);
    for (const auto& [sit, stack] : stacks)
        EXPECT_EQ(Game().layout->StackAt(sit), stack) << "seat " << sit;
}

// The room repeats its closing and its countdown; a repeat neither clears the table again nor restarts the
// count.
TEST_P(BankerAgainstRoom, ARepeatedClosingOrCountdownDoesNothing) {
    Enter();
    Deliver(protocol::Build<wire::Closed>());
    Deliver(protocol::Build<wire::State>("version"_f = 1, "own id"_f = 1, "balance"_f = Funds, "banker"_f = 0,
                                         "place"_f = 3, "id"_f = 7, "avatar"_f = 2, "conId"_f = "AI3",
                                         "name"_f = "Budi", "VIP"_f = false, "level"_f = 1,
                                         "stack"_f = 50'000.0, "computer"_f = true, "bet"_f = 5'000.0));
    ASSERT_EQ(Game().layout->StackAt(3), 5'000);
    Deliver(protocol::Build<wire::Closed>());
    EXPECT_EQ(Game().layout->StackAt(3), 5'000);

    Deliver(protocol::Build<wire::Countdown>(true, "seconds"_f = 10));
    Advance(2.2);
    const QString counted = TextOf("tableText");
    Deliver(protocol::Build<wire::Countdown>(true, "seconds"_f = 30));
    EXPECT_EQ(TextOf("tableText"), counted);
}
