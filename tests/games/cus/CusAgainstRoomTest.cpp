// The real table against the real room, with a player who uses the pointer.

#include "games/cus/CusController.h"
#include "support/TableRoomTest.h"

using namespace games;
using namespace games::cus;

namespace {

constexpr double Funds = 50'000'000;

struct CusAgainstRoom : TableRoomTest {
    static CusController& Game() { return *CusController::Instance; }

    void Enter() {
        SignInWith(Funds);
        EnterRoom(EnumGameType::Cus);
    }

    // The hint, or the lowest card for a lead, and otherwise a pass.
    void Play() {
        if (FindId("btnBuyMin"))
            return TapId("btnBuyMin");
        if (PopupManager::IsShowing<PopupDialog>())
            return PopupManager::EPopupDialog().Hide(false);
        if (Sees(SingletonLanguange::Get("Generic027")))
            return TapText(SingletonLanguange::Get("Generic027"));
        if (!FindId("buttonPlay"))
            return;
        if (FindId("labelButton10")) {
            TapId("labelButton10");
            Advance(0.4);
        } else if (!FindId("buttonPass")->isEnabled() && Game().betController->SelectedCards().empty()) {
            const auto& fan = Game().posTurn->CardList;
            const auto lowest = std::ranges::min_element(
                fan, {}, [](const Ref<Cardrm>& card) { return card->Value().Value(); });
            if (lowest != fan.end()) {
                Tap((*lowest)->Position() + engine::Vec(-0.1, 0));
                Advance(0.4);
            }
        }
        if (const QQuickItem* play = FindId("buttonPlay"); play && play->isEnabled()) {
            TapId("buttonPlay");
            ++plays;
        } else if (const QQuickItem* pass = FindId("buttonPass"); pass && pass->isEnabled()) {
            TapId("buttonPass");
            ++passes;
        }
    }

    // Every card lies in one row at a time, and the fan holds what the player holds.
    void Check(const Message& m) {
        if (m.Type() == "turn" || m.Type() == "opn") {
            int cards = Game().deck->posShuffleCenter->Count() + Game().posTurn->Count();
            for (const auto& pile : Game().posTableCards)
                cards += pile->Count();
            for (const int sitNo : sitAvailable)
                cards += Game().Seat(sitNo).posCard->Count() + Game().Seat(sitNo).posOpen->Count();
            EXPECT_LE(cards, 52);
            if (const auto& own = Game().MyPlayer();
                own && m.Type() == "turn" && Game().DealInProgress == 0) {
                EXPECT_EQ(std::ssize(own->hand.cards), Game().posTurn->Count());
            }
        }
    }

    void PlayRound() {
        onHeard = [this](const Message& message) { Check(message); };
        ASSERT_TRUE(PlayUntil(
            "fin", [this] { Play(); }, 600));
        ASSERT_TRUE(PlayUntil("res", [this] { Play(); }));
        ExpectSeatsAgree();
        onHeard = {};
    }

    int plays = 0;
    int passes = 0;
};

} // namespace

TEST_F(CusAgainstRoom, WholeGamesWithTheMouseAgreeWithTheService) {
    Enter();
    SitDown();
    for (int round = 0; round < 3 && !HasFailure(); ++round)
        PlayRound();
    EXPECT_GT(plays, 0);
    EXPECT_GT(passes, 0);
}

TEST_F(CusAgainstRoom, MalformedMessagesOfEveryTypeLeaveTheTablePlayable) {
    Enter();
    SitDown();
    PlayRound();
    DeliverMalformed(heard, {"lob", "ful", "sam"});
    // What the made-up seat messages did is undone by the table's state.
    PIO::Send("init");
    ASSERT_TRUE(PlayUntil("init"));
    PlayRound();
    EXPECT_EQ(Game().deck->posShuffleCenter->Count() + Game().posTurn->Count(), 52);
}
