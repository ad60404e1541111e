// The real table against the real room, with a player who taps the options.

#include "app/util/Util.h"
#include "games/highlow/HighLowController.h"
#include "protocol/tables/HighLow.h"
#include "support/TableRoomTest.h"
#include "table/popups/PopupRebuy.h"

using namespace games;
using support::As;
namespace wire = protocol::highlow;

namespace {

constexpr double Funds = 50'000'000;

struct HighLowAgainstRoom : TableRoomTest {
    static HighLowController& Game() { return *HighLowController::Instance; }

    void Enter() {
        SignInWith(Funds);
        EnterRoom(EnumGameType::HighLow);
    }

    // Each offered option in turn, so that every kind is played.
    void PickAnOption() {
        if (PopupManager::IsShowing<PopupDialog>())
            PopupManager::EPopupDialog().Hide(false);
        if (PopupManager::IsShowing<PopupRebuy>()) {
            TapId("btnBuyMax");
            ++rebuys;
            return;
        }
        std::vector<int> offered;
        for (int option = 0; option < rules::highLowBetCount; ++option)
            if (Game().tableHighLow->Wheel().Item(option).TouchEnabled())
                offered.push_back(option);
        if (offered.empty())
            return;
        // Every other pick is high or low, the options that can be insured.
        const bool ranged =
            picks++ % 2 == 0 && std::ranges::count(offered, int(rules::EnumHighLowBet::betHigh));
        const int option = ranged ? (picks % 4 < 2 ? int(rules::EnumHighLowBet::betHigh)
                                                   : int(rules::EnumHighLowBet::betLow))
                                  : offered[std::size_t(picks / 2) % offered.size()];
        EXPECT_FALSE(tap.has_value()) << "a second choice in one turn";
        tap = option;
        ++taps;
        Tap(Game().betController->GetRectObject(option));
    }

    // Follows the game from its messages alone, and compares the table with that.
    void Check(const Message& m) {
        const auto chosen = As(wire::Chosen, m);
        const auto opened = As(wire::Opened, m);
        if (const auto turn = As(wire::Turn, m)) {
            ExpectTilesAccountedFor(*Game().tiles->deck);
            const std::vector<double> values = Util::ParseToListDouble(turn->String("stakes"), '~');
            // The twin's stake is the whole pot, which the chips on the table show.
            if (potShown) {
                EXPECT_EQ(Game().money->posTableChip->CurrentValue(), values.at(3));
            }
        } else if (support::Is(wire::Blinds, m)) {
            potShown = true;
        } else if (chosen && chosen->String("conId") == me) {
            // Without a tap the room passes when the time runs out.
            EXPECT_EQ(chosen->Int("option"), std::exchange(tap, {}).value_or(0));
            ++bets;
        } else if (opened && opened->String("conId") == me) {
            outcomes.insert(opened->Bool("won") ? "won" : opened->Bool("insurance") ? "insured" : "lost");
        }
    }

    void PlayGame() {
        onHeard = [this](const Message& message) { Check(message); };
        ASSERT_TRUE(PlayUntil(
            wire::Reset, [this] { PickAnOption(); }, 600));
        Advance(1);
        ExpectSeatsAgree();
        const service::Seat* own = ServiceRoom().SeatOf(me);
        ASSERT_TRUE(own);
        EXPECT_EQ(Game().betController->InHand(), double(own->stack));
        onHeard = {};
    }

    int picks = 0;
    int bets = 0;
    int taps = 0;
    int rebuys = 0;
    // From the blinds on; messages that reset the table in the middle of a game clear it.
    bool potShown = false;
    std::optional<int> tap;
    std::set<QString> outcomes;
};

} // namespace

TEST_F(HighLowAgainstRoom, EveryLabelAgreesWithTheServiceAndEveryTapIsOneChoice) {
    Enter();
    SitDown();
    for (int game = 0; game < 40 && outcomes.size() < 3 && !HasFailure(); ++game)
        PlayGame();
    EXPECT_EQ(outcomes.size(), 3u);
    EXPECT_GE(bets, taps);
}

TEST_F(HighLowAgainstRoom, MalformedMessagesAreDroppedAlone) {
    Enter();
    SitDown();
    ASSERT_TRUE(PlayUntil(wire::Opened));
    DeliverMalformed(heard, &wire::RebuyOffer);
    ExpectTilesAccountedFor(*Game().tiles->deck);
    // Some of those fit, and drew another table; the room's state draws this one again.
    PIO::Send<wire::AskState>();
    ASSERT_TRUE(PlayUntil(wire::State));
    for (const int sit : Game().seats->Numbers()) {
        const auto taken = ServiceRoom().TakenSeats().find(sit);
        EXPECT_EQ(Game().seats->Seat(sit).ConId(),
                  taken != ServiceRoom().TakenSeats().end() ? taken->second.connectId : QString());
    }
    potShown = false;
    PlayGame();
}

// A lost connection joins again in the same scene; the room has stood the player up meanwhile, and neither
// the seat nor the panel shows the seat's stack and buttons to one who now only watches, as the panel once
// did.
TEST_F(HighLowAgainstRoom, AfterALostConnectionTheWatchersPanelShowsNoSeat) {
    Enter();
    SitDown();
    ASSERT_TRUE(PlayUntil(wire::Turn));
    const QString stack = "$" + Util::FormatNumber(Game().betController->InHand(), 0);
    ASSERT_NE(Game().betController->InHand(), 0);
    const int had = PIO::userSitNo;
    PIO::gameConnection->Disconnect();
    ASSERT_TRUE(AwaitText("RECONNECT"));
    Settle();
    TapText("RECONNECT");
    ASSERT_TRUE(AdvanceUntil([] { return TableConnected() && PIO::userSitNo >= 8; }));
    Advance(1);
    EXPECT_NE(Game().seats->Seat(had).ConId(), me);
    EXPECT_EQ(Game().betController->InHand(), 0);
    EXPECT_FALSE(Sees(stack)) << stack.toStdString();
    EXPECT_FALSE(FindId("btnBuy"));
}
