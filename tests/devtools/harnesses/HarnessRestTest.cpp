// Every harness, left alone on its table, lets the main loop rest as the tables do: its keys wake it.

#include "devtools/harnesses/Harnesses.h"
#include "devtools/tableview/GameController.h"
#include "games/baccarat/BaccaratController.h"
#include "games/banker/BankerController.h"
#include "games/bdadu/BDaduController.h"
#include "games/cus/CusController.h"
#include "games/gaple/GapleController.h"
#include "games/highlow/HighLowController.h"
#include "games/holdem/TexasController.h"
#include "games/qiuqiu/QiuQiuController.h"
#include "platform/device/Settings.h"
#include "support/UiTest.h"

namespace {

struct HarnessAtRest : UiTest, testing::WithParamInterface<const char*> {
    HarnessAtRest() {
        platform::Settings::SetInt(games::bdadu::BDaduTutorial::Setting, 1);
        engine::Scenes& scenes = engine::SceneManager();
        games::qiuqiu::RegisterGame(scenes);
        games::gaple::RegisterGame(scenes);
        games::holdem::RegisterGame(scenes);
        games::highlow::RegisterGame(scenes);
        games::baccarat::RegisterGame(scenes);
        games::banker::RegisterGame(scenes);
        games::cus::RegisterGame(scenes);
        devtools::tableview::RegisterGame(scenes);
        scenes.Register<games::bdadu::BDaduController>("SceneBDadu");
    }
};

TEST_P(HarnessAtRest, RunsNoFramesWhileNoKeyIsPressed) {
    devtools::OpenHarness(GetParam());
    Advance(5);
    const std::uint64_t before = engine::Time::Frame();
    Advance(3);
    // The seat's status and the like may still step now and then, but far from every frame.
    EXPECT_LE(engine::Time::Frame() - before, 3u * 6);
}

INSTANTIATE_TEST_SUITE_P(Each, HarnessAtRest,
                         testing::Values("qiuqiu", "holdemview", "gaple", "texas", "highlow", "baccarat",
                                         "cus", "bqiuqiu", "bceme", "bdadu"));

} // namespace
