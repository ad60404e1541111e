// The real table against the real room, with a player who bets with the pointer.

#include "app/util/Util.h"
#include "games/baccarat/BaccaratController.h"
#include "games/baccarat/PopupBuyBaccarat.h"
#include "protocol/tables/Baccarat.h"
#include "support/TableRoomTest.h"
#include "table/objects/seats/GameProfile.h"

using namespace protocol::literals;

using namespace games;
using protocol::Fields;
using support::Heard;
namespace wire = protocol::baccarat;

namespace {

constexpr double Funds = 50'000'000;
// The smallest chip at the lowest level.
constexpr double SmallestChip = 10'000;

struct BaccaratAgainstRoom : TableRoomTest {
    static BaccaratController& Game() { return *BaccaratController::Instance; }

    void Enter() {
        SignInWith(Funds);
        EnterRoom(EnumGameType::Baccarat);
    }

    // A chip and an area in turn, while the board takes a bet.
    void Bet() {
        if (!Game().betController->IsBetting())
            return;
        const int area = 1 + bets++ % 12;
        TapId("toggleChip" + QString::number(bets % 3));
        Tap(Game().tableBaccarat->Area(EnumBaccaratBet(area))->tap->node);
    }

    void PlayRound() {
        ASSERT_TRUE(PlayUntil(wire::Win, bet, 300));
        // What the house pays shows at its bank as the room gives it.
        const Heard win = LastOf(wire::Win);
        if (win.Form() == 0) {
            const QString paid = "-$" + Util::FormatNumber(win.Double("paid"));
            EXPECT_TRUE(AdvanceUntil([&] { return TextsOf("amount").contains(paid); }, 15))
                << paid.toStdString();
            ++housePayments;
        }
        ASSERT_TRUE(PlayUntil(wire::Reset, bet));
        Advance(2);
        ExpectSeatsAgree();
        ExpectTilesAccountedFor(*Game().tiles->deck);
        EXPECT_EQ(Game().betController->InHand(), double(StackOfMine()));
    }

    service::Chips StackOfMine() {
        const service::Seat* seat = ServiceRoom().SeatOf(me);
        return seat ? seat->stack : 0;
    }

    // The player's bets that the room took.
    std::vector<Heard> OwnBets() const {
        std::vector<Heard> own = HeardOf(wire::Bet);
        std::erase_if(
            own, [this](const Heard& bet) { return !bet.Bool("accepted") || bet.String("conId") != me; });
        return own;
    }

    int bets = 0;
    int housePayments = 0;
    std::function<void()> bet = [this] { Bet(); };
};

} // namespace

TEST_F(BaccaratAgainstRoom, EverySeatAndStackAgreesWithTheServiceRoundAfterRound) {
    Enter();
    SitDown();
    // Four rounds, and on until the house has paid someone.
    for (int round = 0; (round < 4 || (housePayments == 0 && round < 12)) && !HasFailure(); ++round)
        PlayRound();
    EXPECT_GE(
        std::ranges::count(HeardOf(wire::Bet), me, [](const Heard& bet) { return bet.String("conId"); }), 3);
    EXPECT_GT(housePayments, 0);
    EXPECT_GT(Game().panelScore->scrollRect->Count(), 0);
}

TEST_F(BaccaratAgainstRoom, AGuestBetsFromItsPlaceAndIsPaidThere) {
    Enter();
    ASSERT_GE(PIO::userSitNo, 8);
    for (int round = 0; round < 3 && !HasFailure(); ++round)
        ASSERT_TRUE(PlayUntil(wire::Reset, bet, 300));
    EXPECT_TRUE(
        std::ranges::any_of(OwnBets(), [](const Heard& bet) { return bet.Int("place") == PIO::userSitNo; }));
    ExpectSeatsAgree();
}

TEST_F(BaccaratAgainstRoom, AnotherPersonsBetFliesFromTheirPlaceToTheArea) {
    Enter();
    SitDown();
    const auto bob = Visit("Bob", Funds);
    ASSERT_TRUE(PlayUntil(wire::Betting));
    const double before = Game().tableBaccarat->Area(EnumBaccaratBet::betSix)->stack->CurrentValue();
    bob->Send<wire::PlaceBet>("area"_f = int(EnumBaccaratBet::betSix), "stake"_f = SmallestChip);
    ASSERT_TRUE(PlayUntil(wire::Bet));
    Advance(1.5);
    EXPECT_EQ(Game().tableBaccarat->Area(EnumBaccaratBet::betSix)->stack->CurrentValue(),
              before + SmallestChip);
    EXPECT_TRUE(std::ranges::any_of(HeardOf(wire::Bet), [&](const Heard& bet) {
        // Computer players only sit, so a watcher's place is Bob's.
        return bet.Bool("accepted") && bet.String("conId") != me && bet.Int("place") >= 8;
    }));
}

TEST_F(BaccaratAgainstRoom, APlayerStandsUpToWatchAndTakesTheStackHome) {
    Enter();
    SitDown();
    PlayRound();
    TapId("btnStand");
    Settle();
    TapText("OK");
    ASSERT_TRUE(AdvanceUntil([] { return PIO::userSitNo >= 8; }, 30));
    Advance(3);
    EXPECT_FALSE(ServiceRoom().SeatOf(me));
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(service.Chips(me)));
    EXPECT_NE(service.Chips(me), Funds);
    EXPECT_TRUE(Game().seats->Place(PIO::userSitNo).guest->IsActive());
    ExpectSeatsAgree();
}

// A seat that holds the largest buy-in is offered the whole ladder again; the room refuses in its own words,
// which the table shows once the window has closed.
TEST_F(BaccaratAgainstRoom, AFullSeatsTopUpIsRefusedInTheRoomsWords) {
    Enter();
    SitDown();
    ASSERT_EQ(double(StackOfMine()), PIO::currentRoom->Limits(EnumGameType::Baccarat).buyMax);
    const double balance = service.Chips(me);
    TapId("btnBuy");
    Settle();
    ASSERT_TRUE(PopupManager::IsShowing<PopupBuyBaccarat>());
    EXPECT_EQ(TextOf("maxValueText"), Util::FormatChip(double(StackOfMine())));
    TapId("buttonBuy");
    ASSERT_TRUE(AdvanceUntil([] { return !PopupManager::IsShowing<PopupBuyBaccarat>(); }, 5));
    Settle();
    EXPECT_TRUE(Sees("Top-up refused: your seat already holds as many chips as this table allows"));
    EXPECT_EQ(service.Chips(me), balance);
}

TEST_F(BaccaratAgainstRoom, APlayerCashesOutPartOfTheStackBetweenRounds) {
    Enter();
    SitDown();
    PlayRound();
    ASSERT_TRUE(PlayUntil(wire::Countdown));
    const service::Chips stack = StackOfMine();
    TapId("btnMin");
    Settle();
    EXPECT_TRUE(PopupManager::IsShowing<PopupBuyBaccarat>());
    TapId("buttonBuy");
    ASSERT_TRUE(AdvanceUntil([this] { return support::Is(wire::CashedOut, heard.back()); }, 5));
    const Heard answer(wire::CashedOut, heard.back());
    ASSERT_EQ(answer.Form(), 0) << answer;
    Advance(1);
    EXPECT_EQ(StackOfMine(), stack - service::Chips(answer.Double("amount")));
    EXPECT_EQ(Game().betController->InHand(), double(StackOfMine()));
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(service.Chips(me)));
}

TEST_F(BaccaratAgainstRoom, MalformedMessagesOfEveryTypeLeaveTheTablePlayable) {
    Enter();
    SitDown();
    PlayRound();
    DeliverMalformed(heard);
    // Well-formed examples moved the seats about; the room's state sets them right.
    PIO::Send<wire::AskState>();
    PlayRound();
}
