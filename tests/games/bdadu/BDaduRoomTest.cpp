// The real dice table against the real room, with a player who uses the pointer.

#include "app/util/Util.h"
#include "games/bdadu/BDaduController.h"
#include "games/bdadu/PopupBuyBDadu.h"
#include "protocol/tables/BDadu.h"
#include "support/TableRoomTest.h"

using namespace games::bdadu;
using namespace rules::DiceBet;
using protocol::Message;

namespace {

constexpr double Funds = 50'000'000;

struct BDaduAgainstRoom : TableRoomTest {
    static BDaduController& Game() { return *BDaduController::Instance; }
    static BetControllerBDadu& Panel() { return *Game().betController; }

    void Enter(const QString& name = "Ann") {
        platform::Settings::SetInt(BDaduTutorial::Setting, 1);
        SignInWith(Funds, false, name);
        EnterRoom(EnumGameType::BDadu);
    }

    void TakeSeat() {
        OpenBuyIn();
        TapId("buttonBuy");
        ASSERT_TRUE(wait([] { return PIO::userSitNo >= 1 && PIO::userSitNo <= 6; }));
        Settle();
    }

    // Taps one area while the board is open, a new kind each round.
    void BetOnce() {
        if (!Game().board->Area(Big)->TouchEnabled() || !Panel().Bets().empty())
            return;
        const int kind = kinds[std::size_t(tapped++) % kinds.size()];
        Tap(Game().board->Area(kind)->node);
    }

    // The own chips in hand, as the room last told them.
    double OwnStack() const {
        double stack = -1;
        for (const Message& m : heard) {
            if (m.Type() == "bet" && m.GetBool(0) && m.GetString(2) == me)
                stack = m.GetDouble(6);
            for (int at = 2; m.Type() == "win" && m.GetBool(0) && at < m.Count(); at += 7)
                if (m.GetString(at + 2) == me)
                    stack = m.GetDouble(at + 6);
        }
        return stack;
    }

    // The banner's line for the round's own bet: its win by the room's payout, or its stake.
    void ExpectBannerAgrees() {
        const auto bet = std::ranges::find_if(heard, [this](const Message& m) {
            return m.Type() == "bet" && m.GetBool(0) && m.GetString(2) == me;
        });
        if (bet == heard.end())
            return;
        const double stake = bet->GetDouble(5);
        QString kind = EnumName(EnumBDaduBet(bet->GetInt(4))).toUpper();
        if (kind.startsWith("NUMBER"))
            kind.insert(6, ' ');
        QString line = kind + " LOSE $" + Util::FormatChip(stake);
        const auto last = std::ranges::find(heard.rbegin(), heard.rend(), QString("win"), &Message::Type);
        ASSERT_NE(last, heard.rend());
        const Message& win = *last;
        for (int at = 2; win.GetBool(0) && at + 6 < win.Count(); at += 7)
            if (win.GetString(at + 2) == me)
                line = kind + " WIN $" + Util::FormatChip(win.GetDouble(at + 5) - stake);
        QStringList shown = TextsOf("betWin");
        shown.removeAll("");
        EXPECT_EQ(shown, QStringList{line});
        ++banners;
    }

    int banners = 0;
    std::vector<int> kinds{Big, Small, Single1 + 2, Pair12 + 4, Number4 + 7, Double1 + 3, Triple};
    int tapped = 0;
    std::function<void()> betOnce = [this] { BetOnce(); };
};

} // namespace

TEST_F(BDaduAgainstRoom, ASeatBetsWithTheMouseAndEveryLabelAgreesWithTheService) {
    Enter();
    TakeSeat();
    int ownWins = 0;
    for (int round = 0; round < 12 && !HasFailure(); ++round) {
        heard.clear();
        ASSERT_TRUE(PlayUntil("win", betOnce, 120));
        ExpectBannerAgrees();
        ASSERT_TRUE(PlayUntil("res"));
        ExpectSeatsAgree();
        const service::Seat* own = ServiceRoom().SeatOf(me);
        ASSERT_TRUE(own);
        EXPECT_EQ(Panel().InHand(), double(own->stack));
        for (const Message& m : heard)
            for (int at = 2; m.Type() == "win" && at < m.Count(); at += 7)
                ownWins += m.GetString(at + 2) == me;
        // Every chip of the round is back in the pool.
        EXPECT_LE(ChipPooler::Get().Size(), 160);
    }
    EXPECT_GT(tapped, 8);
    EXPECT_GT(ownWins, 0);
    EXPECT_GT(banners, 8);
}

TEST_F(BDaduAgainstRoom, ASpectatorBetsWithChipsFromTheAccount) {
    Enter();
    ASSERT_GE(PIO::userSitNo, 7);
    ASSERT_TRUE(PlayUntil("turn"));
    Advance(0.5);
    Tap(Game().board->Area(Small)->node);
    ASSERT_TRUE(PlayUntil("roll"));
    const auto found = std::ranges::find_if(heard, [this](const Message& m) {
        return m.Type() == "bet" && m.GetBool(0) && m.GetString(2) == me;
    });
    ASSERT_NE(found, heard.end());
    const Message own = *found;
    EXPECT_EQ(own.GetInt(3), PIO::userSitNo);
    EXPECT_EQ(Panel().InHand(), own.GetDouble(6));
    ASSERT_TRUE(PlayUntil("res"));
    // The round's chips went home to the account, with what they won.
    const double brought = own.GetDouble(6) + own.GetDouble(5);
    EXPECT_EQ(service.Chips(me), Funds - brought + OwnStack());
    EXPECT_EQ(Panel().InHand(), OwnStack());
    // The next round brings a fresh stake from the balance.
    ASSERT_TRUE(PlayUntil("turn"));
    EXPECT_EQ(Panel().InHand(),
              std::min(service.Chips(me), PIO::currentRoom->Limits(EnumGameType::BDadu).buyMax));
}

TEST_F(BDaduAgainstRoom, TwoPlayersBetAtOneTableAndSeeEachOthersBets) {
    Enter();
    const auto other = Visit("Bob", Funds);
    TakeSeat();
    ASSERT_TRUE(PlayUntil("turn"));
    other->Send("bet", Single1, 10'000.0);
    ASSERT_TRUE(PlayUntil("bet"));
    const Message& bet = heard.back();
    ASSERT_TRUE(bet.GetBool(0));
    EXPECT_GE(bet.GetInt(3), 7);
    Advance(1);
    EXPECT_GT(Game().money->Area(Single1).Count(), 0);
}

TEST_F(BDaduAgainstRoom, MalformedMessagesOfEveryTypeLeaveTheTablePlayable) {
    Enter();
    TakeSeat();
    ASSERT_TRUE(PlayUntil("win", betOnce, 120));
    ASSERT_TRUE(PlayUntil("res"));
    DeliverMalformed(heard, {"lob", "ful", "sam"});
    // Among them were well-formed table states of made-up players: the room's own puts them right.
    PIO::Send<protocol::bdadu::AskState>();
    ASSERT_TRUE(PlayUntil("init"));
    tapped = 0;
    ASSERT_TRUE(PlayUntil("win", betOnce, 120));
    ASSERT_TRUE(PlayUntil("res"));
    EXPECT_GT(tapped, 0);
    ExpectSeatsAgree();
}

TEST_F(BDaduAgainstRoom, AStandingPlayerWatchesFromTheirPlaceAndStillBets) {
    Enter();
    const int place = PIO::userSitNo;
    TakeSeat();
    TapId("btnStand");
    Settle();
    TapText("OK");
    ASSERT_TRUE(AdvanceUntil([] { return PIO::userSitNo > 6; }, 60));
    EXPECT_EQ(PIO::userSitNo, place);
    EXPECT_FALSE(ServiceRoom().SeatOf(me));
    EXPECT_FALSE(Game().GetPlayerIds().contains(me));
    EXPECT_FALSE(FindId("btnStand"));
    ASSERT_TRUE(PlayUntil("turn"));
    Advance(0.5);
    Tap(Game().board->Area(Big)->node);
    ASSERT_TRUE(PlayUntil("bet"));
    EXPECT_TRUE(std::ranges::any_of(heard, [this](const Message& m) {
        return m.Type() == "bet" && m.GetBool(0) && m.GetString(2) == me && m.GetInt(3) == PIO::userSitNo;
    }));
}

TEST_F(BDaduAgainstRoom, ASeatCashesOutPartOfTheStackBetweenRounds) {
    Enter();
    TakeSeat();
    ASSERT_TRUE(PlayUntil("win", betOnce, 120));
    ASSERT_TRUE(PlayUntil("res"));
    const double stack = double(ServiceRoom().SeatOf(me)->stack);
    TapId("btnMin");
    Settle();
    ASSERT_TRUE(PopupManager::IsShowing<PopupBuyBDadu>());
    TapId("buttonBuy");
    ASSERT_TRUE(AdvanceUntil([this] { return heard.back().Type() == "cash"; }, 5));
    const Message answer = heard.back();
    ASSERT_TRUE(answer.GetBool(0)) << answer;
    Advance(1);
    EXPECT_EQ(double(ServiceRoom().SeatOf(me)->stack), stack - answer.GetDouble(4));
    EXPECT_EQ(Panel().InHand(), double(ServiceRoom().SeatOf(me)->stack));
    ExpectSeatsAgree();
}
