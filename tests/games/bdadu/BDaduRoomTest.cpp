// The real dice table against the real room, with a player who uses the pointer.

#include "app/util/Util.h"
#include "games/bdadu/BDaduController.h"
#include "games/bdadu/PopupBuyBDadu.h"
#include "protocol/tables/BDadu.h"
#include "support/TableRoomTest.h"

using namespace protocol::literals;

using namespace games::bdadu;
using namespace rules::DiceBet;
using protocol::Fields;
using protocol::Message;
using support::Heard;
namespace wire = protocol::bdadu;

namespace {

constexpr double Funds = 50'000'000;

// Puts one signed-in player at the table and compares what the screen shows with what the room
// said. The helpers read the shared list of heard messages, so a test that wants one round alone
// has to clear it first.
struct BDaduAgainstRoom : TableRoomTest {
    static BDaduController& Game() { return *BDaduController::Instance; }
    static BetControllerBDadu& Panel() { return *Game().betController; }

    // The tutorial's setting is written before the room is entered, because at 0 the tutorial
    // would open over the board.
    void Enter(const QString& name = "Ann") {
        platform::Settings::SetInt(BDaduTutorial::Setting, 1);
        SignInWith(Funds, false, name);
        EnterRoom(EnumGameType::BDadu);
    }

    // Places 1 to 6 are seats and higher ones belong to watchers, so the wait ends only at a real
    // seat. A failed assertion here leaves this helper, not the test that called it.
    void TakeSeat() {
        OpenBuyIn();
        TapId("buttonBuy");
        ASSERT_TRUE(wait([] { return PIO::userSitNo >= 1 && PIO::userSitNo <= 6; }));
        Settle();
    }

    // Taps one area while the board is open, a new kind each round.
    void BetOnce() {
        // This runs repeatedly while a test waits for a message, so a bet already placed must stop
        // it from tapping again.
        if (!Game().board->Area(Big)->TouchEnabled() || !Panel().Bets().empty())
            return;
        // The count of taps walks through the seven kinds and wraps: the eighth tap, with the
        // count at 7, gives index 0 and Big again.
        const int kind = kinds[std::size_t(tapped++) % kinds.size()];
        Tap(Game().board->Area(kind)->node);
    }

    // Whether the message is an accepted bet of the player's.
    bool IsOwnBet(const Message& m) const {
        // Form 0 is an accepted bet; it is checked before the id, which a refusal need not carry.
        const auto bet = support::As(wire::Bet, m);
        return bet && bet->Form() == 0 && bet->String("conId") == me;
    }

    // The records of the wins that a message pays, or none.
    static std::vector<Fields> Payouts(const Message& m) {
        const auto win = support::As(wire::Win, m);
        if (!win || win->Form() != 0)
            return {};
        return win->ReadRecords([](const Fields& payout) { return payout; });
    }

    // The own chips in hand, as the room last told them.
    double OwnStack() const {
        // Later messages overwrite earlier ones, so a payout replaces what the bet left. The
        // result stays -1 if no message told the player's chips.
        double stack = -1;
        for (const Message& m : heard) {
            if (IsOwnBet(m))
                stack = Fields(wire::Bet, m).Double("chips here");
            for (const Fields& payout : Payouts(m))
                if (payout.String("conId") == me)
                    stack = payout.Double("chips here");
        }
        return stack;
    }

    // The banner's line for the round's own bet: its win by the room's payout, or its stake.
    void ExpectBannerAgrees() {
        // Takes the first own bet, which is enough because one round holds at most one. A round
        // without a bet is not counted as a banner.
        const auto found = std::ranges::find_if(heard, [this](const Message& m) { return IsOwnBet(m); });
        if (found == heard.end())
            return;
        const Fields bet(wire::Bet, *found);
        const double stake = bet.Double("stake");
        QString kind = EnumName(EnumBDaduBet(bet.Int("kind"))).toUpper();
        // The banner parts the word from the number: Number4 + 7 is Number11, which becomes
        // "NUMBER11" and then "NUMBER 11".
        if (kind.startsWith("NUMBER"))
            kind.insert(6, ' ');
        // The line starts as a loss and an own payout replaces it. What is returned includes the
        // stake, so 2,000 back on a stake of 1,000 reads "WIN $1K".
        QString line = kind + " LOSE $" + Util::FormatChip(stake);
        const Heard win = LastOf(wire::Win);
        for (const Fields& payout : Payouts(win))
            if (payout.String("conId") == me)
                line = kind + " WIN $" + Util::FormatChip(payout.Double("returned") - stake);
        QStringList shown = TextsOf("betWin");
        // Rows whose text is empty are left out, so exactly one written line must remain.
        shown.removeAll("");
        EXPECT_EQ(shown, QStringList{line});
        ++banners;
    }

    int banners = 0;
    // One or two of each sort of bet; the offsets step along the consecutive kinds, so Single1 + 2
    // is Single3 and Double1 + 3 is Double4.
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
        // Without this the banner check would find the bet of an earlier round.
        heard.clear();
        ASSERT_TRUE(PlayUntil(wire::Win, betOnce, 120));
        ExpectBannerAgrees();
        ASSERT_TRUE(PlayUntil(wire::Reset));
        ExpectSeatsAgree();
        const service::Seat* own = ServiceRoom().SeatOf(me);
        ASSERT_TRUE(own);
        // Compared only after the reset, when the round's payout has been settled on both sides.
        EXPECT_EQ(Panel().InHand(), double(own->stack));
        for (const Message& m : heard)
            for (const Fields& payout : Payouts(m))
                ownWins += payout.String("conId") == me;
        // Every chip of the round is back in the pool.
        EXPECT_LE(ChipPooler::Get().Size(), 160);
    }
    // More than eight taps over seven kinds means that every kind was tapped at least once. The
    // bounds stay below twelve because a round may pass without a bet.
    EXPECT_GT(tapped, 8);
    EXPECT_GT(ownWins, 0);
    EXPECT_GT(banners, 8);
}

TEST_F(BDaduAgainstRoom, ASpectatorBetsWithChipsFromTheAccount) {
    Enter();
    ASSERT_GE(PIO::userSitNo, 7);
    ASSERT_TRUE(PlayUntil(wire::Betting));
    Advance(0.5);
    Tap(Game().board->Area(Small)->node);
    ASSERT_TRUE(PlayUntil(wire::Roll));
    const auto found = std::ranges::find_if(heard, [this](const Message& m) { return IsOwnBet(m); });
    ASSERT_NE(found, heard.end());
    const Heard own(wire::Bet, *found);
    EXPECT_EQ(own.Int("place"), PIO::userSitNo);
    // Read before any payout, so the panel must already have the stake taken off.
    EXPECT_EQ(Panel().InHand(), own.Double("chips here"));
    ASSERT_TRUE(PlayUntil(wire::Reset));
    // The round's chips went home to the account, with what they won.
    const double brought = own.Double("chips here") + own.Double("stake");
    // If 1,000,000 was brought and 10,000 of it staked, a loss leaves 990,000 to go home and the
    // account at 49,990,000; a return of 20,000 makes it 50,010,000.
    EXPECT_EQ(service.Chips(me), Funds - brought + OwnStack());
    EXPECT_EQ(Panel().InHand(), OwnStack());
    // The next round brings a fresh stake from the balance.
    ASSERT_TRUE(PlayUntil(wire::Betting));
    // The stake is capped by the table's largest buy-in, or by the whole balance if that is
    // smaller.
    EXPECT_EQ(Panel().InHand(),
              std::min(service.Chips(me), PIO::currentRoom->Limits(EnumGameType::BDadu).buyMax));
}

TEST_F(BDaduAgainstRoom, TwoPlayersBetAtOneTableAndSeeEachOthersBets) {
    Enter();
    const auto other = Visit("Bob", Funds);
    TakeSeat();
    ASSERT_TRUE(PlayUntil(wire::Betting));
    other->Send<wire::PlaceBet>("kind"_f = Single1, "stake"_f = 10'000.0);
    ASSERT_TRUE(PlayUntil(wire::Bet));
    // The wait stops at the bet message, so it is the last one heard; it is Bob's, as Ann places
    // none here.
    const Heard bet(wire::Bet, heard.back());
    ASSERT_EQ(bet.Form(), 0) << bet;
    EXPECT_GE(bet.Int("place"), 7);
    Advance(1);
    EXPECT_GT(Game().money->Area(Single1).Count(), 0);
}

TEST_F(BDaduAgainstRoom, MalformedMessagesOfEveryTypeLeaveTheTablePlayable) {
    Enter();
    TakeSeat();
    ASSERT_TRUE(PlayUntil(wire::Win, betOnce, 120));
    ASSERT_TRUE(PlayUntil(wire::Reset));
    DeliverMalformed(heard);
    // Among them were well-formed table states and payouts of made-up players: once those payouts have
    // landed, the room's own state puts them right (a state leaves a round in flight alone).
    Advance(20);
    PIO::Send<wire::AskState>();
    ASSERT_TRUE(PlayUntil(wire::State));
    // Starts the count again so that the check below sees only taps made after the malformed
    // messages.
    tapped = 0;
    ASSERT_TRUE(PlayUntil(wire::Win, betOnce, 120));
    ASSERT_TRUE(PlayUntil(wire::Reset));
    EXPECT_GT(tapped, 0);
    ExpectSeatsAgree();
}

TEST_F(BDaduAgainstRoom, AStandingPlayerWatchesFromTheirPlaceAndStillBets) {
    Enter();
    // Remembered before sitting down, since standing up must lead back to this same watcher's
    // place.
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
    ASSERT_TRUE(PlayUntil(wire::Betting));
    Advance(0.5);
    Tap(Game().board->Area(Big)->node);
    ASSERT_TRUE(PlayUntil(wire::Bet));
    // Looks through all that was heard for an own bet made from the watcher's place, not from the
    // seat just left.
    EXPECT_TRUE(std::ranges::any_of(heard, [this](const Message& m) {
        return IsOwnBet(m) && Fields(wire::Bet, m).Int("place") == PIO::userSitNo;
    }));
}

TEST_F(BDaduAgainstRoom, ASeatCashesOutPartOfTheStackBetweenRounds) {
    Enter();
    TakeSeat();
    ASSERT_TRUE(PlayUntil(wire::Win, betOnce, 120));
    ASSERT_TRUE(PlayUntil(wire::Reset));
    // Read after the reset, so no stake or payout is still to change the stack before the
    // cash-out.
    const double stack = double(ServiceRoom().SeatOf(me)->stack);
    TapId("btnMin");
    Settle();
    ASSERT_TRUE(PopupManager::IsShowing<PopupBuyBDadu>());
    TapId("buttonBuy");
    ASSERT_TRUE(AdvanceUntil([this] { return support::Is(wire::CashedOut, heard.back()); }, 5));
    const Heard answer(wire::CashedOut, heard.back());
    ASSERT_TRUE(answer.Bool("done")) << answer;
    Advance(1);
    // The amount comes from the room's answer, so the check holds whatever sum the popup proposed.
    EXPECT_EQ(double(ServiceRoom().SeatOf(me)->stack), stack - answer.Double("amount"));
    EXPECT_EQ(Panel().InHand(), double(ServiceRoom().SeatOf(me)->stack));
    ExpectSeatsAgree();
}
