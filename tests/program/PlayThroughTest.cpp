// A first evening with the app, by pointer and keys alone.

#include "app/util/Util.h"
#include "lobby/MenuTest.h"
#include "program/ShakyTransport.h"
#include "program/Targets.h"

using namespace lobby;

namespace {

struct PlayThrough : MenuTest {
    PlayThrough() {
        Settings::DeleteKey("hasTutorial");
        drawsOnlyShots = true;
        service.KeepOnDisk();
        network->latency = 0.03;
        network->onSent = [this](const protocol::Message& message) { sent << message.Type(); };
        network->forge = [this](const protocol::Message& message) {
            roundsBegun += message.Type() == "res" && PIO::userSitNo > 0;
            return std::vector{message};
        };
        Restart(network);
    }

    // Taps the first of these that can be tapped, if any can.
    bool TapAny(const QStringList& names) {
        const std::vector<Target> targets = FindTargets(VisibleItems());
        for (const QString& name : names)
            if (const auto found = std::ranges::find(targets, name, &Target::name); found != targets.end())
                return Tap(found->position), Settle(), true;
        return false;
    }

    void TakeTheTour() {
        ASSERT_TRUE(AdvanceUntil([this] { return FindId("toggleShow"); }));
        for (int stops = 0; stops < 20 && TapAny({"btnContinue"}); ++stops)
            Advance(1);
        Push("btnExit");
    }

    void ClaimTheLoginBonus() {
        Push("btnBonus");
        Push("btnClaim");
        CollectReward();
        Push("buttonClose");
    }

    void BuyChips() {
        Push("btnShop");
        for (const char* step : {"buttonBuy", "btnBuy", "buttonAccept"}) {
            Advance(1);
            ASSERT_TRUE(TapAny({step})) << step;
        }
        CollectReward();
        Advance(3);
        TapAny({"buttonClose"});
    }

    // Sits down, plays two whole rounds with these moves, and goes back to the menu.
    void PlayAt(EnumScene table, const QStringList& moves) {
        Reach(table);
        ASSERT_TRUE(TapAny({"buttonSit"}));
        Push("buttonBuy");
        roundsBegun = 0;
        for (const double end = clock.Now() + 600; roundsBegun < 3; Advance(0.5)) {
            ASSERT_LT(clock.Now(), end);
            TapAny(moves + QStringList{"btnBuyMin"});
        }
        Shot("play-through-" + EnumName(table));
        Push("buttonHome");
        Push("btnExit");
        // Hold'em asks once more whether to give up the seat.
        if (Sees(SingletonLanguange::Get("Confirm025")))
            Choose("OK");
        Reach(EnumScene::SceneMenu);
    }

    // The menu must show what the service holds.
    double Balance() {
        EXPECT_EQ(TextOf("chipValue"), Util::FormatNumber(service.Chips(me)));
        return service.Chips(me);
    }

    std::shared_ptr<ShakyTransport> network = std::make_shared<ShakyTransport>(service.Transport());
    QStringList sent;
    int roundsBegun = 0;
};

} // namespace

TEST_F(PlayThrough, FromTheFirstStartToARestartWithTheSameBalance) {
    ASSERT_NO_FATAL_FAILURE(StartAnew("Sari"));
    TakeTheTour();
    const double welcome = Balance();
    EXPECT_GT(welcome, 0);

    ClaimTheLoginBonus();
    const double withBonus = Balance();
    EXPECT_GT(withBonus, welcome);

    BuyChips();
    const double withPurchase = Balance();
    EXPECT_GT(withPurchase, withBonus);

    ChooseGame(EnumGameType::QiuQiu);
    Push("buttonJoinRoom");
    ASSERT_NO_FATAL_FAILURE(
        PlayAt(EnumScene::SceneQiuQiu, {"buttonReady", "buttonCheck", "buttonCall", "buttonAllIn"}));
    EXPECT_TRUE(sent.contains("bchk") || sent.contains("bcal"));
    const double afterQiuQiu = Balance();
    EXPECT_NE(afterQiuQiu, withPurchase);

    Push("btnMenu");
    ChooseGame(EnumGameType::Gaple);
    ASSERT_TRUE(TapAny({"LevelItem"}));
    ASSERT_NO_FATAL_FAILURE(PlayAt(EnumScene::SceneGaple, {"selectTop", "tile"}));
    EXPECT_GE(sent.count("turn"), 4);
    const double afterGaple = Balance();
    EXPECT_NE(afterGaple, afterQiuQiu);

    ChooseGame(EnumGameType::Texas);
    ASSERT_TRUE(TapAny({"LevelItem"}));
    ASSERT_NO_FATAL_FAILURE(PlayAt(EnumScene::SceneTexas, {"buttonCheck", "buttonCall"}));
    EXPECT_GE(sent.count("bet"), 2);
    const double afterHoldem = Balance();
    EXPECT_NE(afterHoldem, afterGaple);

    sent.clear();
    ChooseGame(EnumGameType::Baccarat);
    ASSERT_TRUE(TapAny({"LevelItem"}));
    ASSERT_NO_FATAL_FAILURE(PlayAt(EnumScene::SceneBaccarat, {"tap", "toggleChip1"}));
    EXPECT_GE(sent.count("bet"), 2);

    // The dice table opens with its tutorial, which Exit closes for good.
    sent.clear();
    TapAny({"btnMenu"});
    ChooseGame(EnumGameType::BDadu);
    ASSERT_TRUE(TapAny({"LevelItem"}));
    Reach(EnumScene::SceneBDadu);
    Push("btnExit");
    ASSERT_NO_FATAL_FAILURE(PlayAt(EnumScene::SceneBDadu, {"area49", "area50", "area45"}));
    // Wins and losses may cancel out, but the menu shows what the service holds.
    EXPECT_GE(sent.count("bet"), 2);
    Balance();

    const auto betsBefore = sent.count("bet");
    ChooseGame(EnumGameType::Cus);
    ASSERT_TRUE(TapAny({"LevelItem"}));
    ASSERT_NO_FATAL_FAILURE(
        PlayAt(EnumScene::SceneCus, {"btnOK", "buttonPlay", "labelButton10", "buttonPass", "labelButton1"}));
    EXPECT_GE(sent.count("bet") - betsBefore, 4);
    Balance();

    // The banker tables: bets, and the ready button.
    sent.clear();
    for (const auto& [game, scene] : {std::pair{EnumGameType::BQiu, EnumScene::SceneBQiu},
                                      std::pair{EnumGameType::BCeme, EnumScene::SceneBCeme}}) {
        TapAny({"btnMenu"});
        ChooseGame(game);
        ASSERT_TRUE(TapAny({"LevelItem"}));
        ASSERT_NO_FATAL_FAILURE(PlayAt(scene, {"btnReady", "btnBet1", "btnCheck"}));
    }
    EXPECT_TRUE(sent.contains("bopn"));
    EXPECT_GE(sent.count("bet"), 4);

    sent.clear();
    TapAny({"btnMenu"});
    ChooseGame(EnumGameType::HighLow);
    ASSERT_TRUE(TapAny({"LevelItem"}));
    ASSERT_NO_FATAL_FAILURE(PlayAt(EnumScene::SceneHighLow, {"rect2", "rect6", "rect1", "rect7"}));
    EXPECT_GE(sent.count("bet"), 2);
    const double atTheEnd = Balance();

    Push("btnSetting");
    Push("btnLogout");
    Choose("OK");
    Reach(EnumScene::SceneAuth);

    service.Start();
    Launch(network);
    Reach(EnumScene::SceneAuth);
    Advance(1);
    Push("btnFacebook");
    ASSERT_TRUE(AwaitText("Sari"));
    Settle();
    Choose("Sari");
    Reach(EnumScene::SceneMenu);
    EXPECT_EQ(User::Instance->connectId, me);
    EXPECT_EQ(Balance(), atTheEnd);
    EXPECT_FALSE(FindId("toggleShow")) << "the tour was taken";
}
