// The real table against the real room, with a player who bets with the pointer.

#include "app/util/Util.h"
#include "games/baccarat/BaccaratController.h"
#include "games/baccarat/PopupBuyBaccarat.h"
#include "protocol/tables/Baccarat.h"
#include "support/TableRoomTest.h"
#include "table/objects/seats/GameProfile.h"

using namespace games;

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
        ASSERT_TRUE(PlayUntil("win", bet, 300));
        // What the house pays shows at its bank as the room gives it.
        const auto win = std::ranges::find(heard.rbegin(), heard.rend(), QString("win"), &Message::Type);
        ASSERT_NE(win, heard.rend());
        if (win->GetBool(0)) {
            const QString paid = "-$" + Util::FormatNumber(win->GetDouble(3));
            EXPECT_TRUE(AdvanceUntil([&] { return TextsOf("amount").contains(paid); }, 15))
                << paid.toStdString();
            ++housePayments;
        }
        ASSERT_TRUE(PlayUntil("res", bet));
        Advance(2);
        ExpectSeatsAgree();
        ExpectTilesAccountedFor(*Game().tiles->deck);
        EXPECT_EQ(Game().betController->InHand(), double(StackOfMine()));
    }

    service::Chips StackOfMine() {
        const service::Seat* seat = ServiceRoom().SeatOf(me);
        return seat ? seat->stack : 0;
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
    const auto own = [this](const char* type, int index) {
        return std::ranges::count_if(heard, [&](const Message& m) {
            return m.Type() == type && m.Count() > index && m.Values().at(index) == protocol::Value(me);
        });
    };
    EXPECT_GE(own("bet", 2), 3);
    EXPECT_GT(housePayments, 0);
    EXPECT_GT(Game().panelScore->scrollRect->Count(), 0);
}

TEST_F(BaccaratAgainstRoom, AGuestBetsFromItsPlaceAndIsPaidThere) {
    Enter();
    ASSERT_GE(PIO::userSitNo, 8);
    for (int round = 0; round < 3 && !HasFailure(); ++round)
        ASSERT_TRUE(PlayUntil("res", bet, 300));
    EXPECT_TRUE(std::ranges::any_of(heard, [this](const Message& m) {
        return m.Type() == "bet" && m.GetBool(0) && m.GetString(2) == me && m.GetInt(3) == PIO::userSitNo;
    }));
    ExpectSeatsAgree();
}

TEST_F(BaccaratAgainstRoom, AnotherPersonsBetFliesFromTheirPlaceToTheArea) {
    Enter();
    SitDown();
    const auto bob = Visit("Bob", Funds);
    ASSERT_TRUE(PlayUntil("turn"));
    const double before = Game().tableBaccarat->Area(EnumBaccaratBet::betSix)->stack->CurrentValue();
    bob->Send("bet", int(EnumBaccaratBet::betSix), SmallestChip);
    ASSERT_TRUE(PlayUntil("bet"));
    Advance(1.5);
    EXPECT_EQ(Game().tableBaccarat->Area(EnumBaccaratBet::betSix)->stack->CurrentValue(),
              before + SmallestChip);
    EXPECT_TRUE(std::ranges::any_of(heard, [&](const Message& m) {
        // Computer players only sit, so a watcher's place is Bob's.
        return m.Type() == "bet" && m.GetBool(0) && m.GetString(2) != me && m.GetInt(3) >= 8;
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

TEST_F(BaccaratAgainstRoom, APlayerCashesOutPartOfTheStackBetweenRounds) {
    Enter();
    SitDown();
    PlayRound();
    ASSERT_TRUE(PlayUntil("cnt"));
    const service::Chips stack = StackOfMine();
    TapId("btnMin");
    Settle();
    EXPECT_TRUE(PopupManager::IsShowing<PopupBuyBaccarat>());
    TapId("buttonBuy");
    ASSERT_TRUE(AdvanceUntil([this] { return heard.back().Type() == "cash"; }, 5));
    const Message answer = heard.back();
    ASSERT_TRUE(answer.GetBool(0)) << answer;
    Advance(1);
    EXPECT_EQ(StackOfMine(), stack - service::Chips(answer.GetDouble(4)));
    EXPECT_EQ(Game().betController->InHand(), double(StackOfMine()));
    EXPECT_EQ(GameProfile::Get().chipValue->Text(), Util::FormatNumber(service.Chips(me)));
}

TEST_F(BaccaratAgainstRoom, MalformedMessagesOfEveryTypeLeaveTheTablePlayable) {
    Enter();
    SitDown();
    PlayRound();
    DeliverMalformed(heard, {"lob", "ful", "sam"});
    // Well-formed examples moved the seats about; the room's state sets them right.
    PIO::Send<protocol::baccarat::AskState>();
    PlayRound();
}
