// A first evening with the app, by pointer and keys alone.

#include "app/model/GameFacts.h"
#include "app/util/Util.h"
#include "lobby/MenuTest.h"
#include "program/ShakyTransport.h"
#include "program/Targets.h"
#include "support/GameMoves.h"
#include "support/Heard.h"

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
            roundsBegun += playing && support::Is(*playing->begins, message) && PIO::userSitNo > 0;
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
    void PlayAt(EnumScene table, const QStringList& moves, const QStringList& switches) {
        Reach(table);
        ASSERT_TRUE(TapAny({"buttonSit"}));
        Push("buttonBuy");
        for (const QString& name : switches)
            ASSERT_TRUE(TapAny({name})) << name.toStdString();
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
    // The game being played, whose rounds are counted.
    const support::GameMoves* playing = nullptr;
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

    // Every game that the lobby offers gives the moves that it is played with here.
    const std::vector<support::GameMoves>& games = support::AllGameMoves();
    for (const app::GameFacts* tile : app::Games::Tiles())
        EXPECT_TRUE(std::ranges::find(games, tile->game, &support::GameMoves::game) != games.end())
            << "no moves for " << EnumName(tile->game);
    // Each is played, the first through the quick seat.
    double before = withPurchase;
    for (const support::GameMoves& game : games) {
        SCOPED_TRACE(EnumName(game.game).toStdString());
        const bool first = &game == &games.front();
        ASSERT_TRUE(game.begins) << "no beginning of a round";
        playing = &game;
        sent.clear();
        // A VIP's own switches need VIP days, which the menu reads as it opens.
        if (!game.vipSwitches.empty())
            service.SetVip(me);
        if (!first)
            TapAny({"btnMenu"});
        ChooseGame(game.game);
        if (first)
            Push("buttonJoinRoom");
        else
            ASSERT_TRUE(TapAny({"LevelItem"}));
        const EnumScene scene = app::Games::Of(game.game)->scene;
        if (game.tutorial) {
            Reach(scene);
            Push("btnExit");
        }
        ASSERT_NO_FATAL_FAILURE(PlayAt(scene, game.taps, game.vipSwitches));
        for (const support::Sends& sends : game.sends)
            EXPECT_GE(std::ranges::count_if(sent,
                                            [&sends](const QString& type) {
                                                return std::ranges::find(sends.any, type,
                                                                         &protocol::MessageSpec::Type) !=
                                                       sends.any.end();
                                            }),
                      sends.least)
                << sends.any.front()->Type();
        // Wins and losses may cancel out elsewhere, but the menu shows what the service holds.
        const double after = Balance();
        if (game.staked) {
            EXPECT_NE(after, before);
        }
        before = after;
    }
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
