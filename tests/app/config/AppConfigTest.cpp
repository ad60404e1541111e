/*
 * Loads the app config from a remote source held in memory and checks which values win: the
 * built-in defaults or the fetched ones. A test fills or breaks the fake source, calls Load and
 * then reads the config object. The fake answers through the clock, so nothing arrives until Load
 * advances it, and it notes each key it is asked for so that the set of requests can be counted.
 */
#include "app/config/App.h"

#include "support/AppDataTest.h"

namespace app {
namespace {

using testing::ElementsAre;

struct FakeRemoteConfig : platform::RemoteConfig, core::Trackable {
    void FetchAndActivate(platform::Callbacks<> callbacks) override {
        core::Clock::Current().Post(
            this, [this, callbacks] { reachable ? callbacks.Succeed() : callbacks.Fail({}); });
    }
    QString GetString(const QString& key) const override {
        // A key the test did not set comes back as an empty text, as from a source that does not
        // define it.
        asked << key;
        return values.value(key);
    }

    bool reachable = true;
    QHash<QString, QString> values;
    mutable QSet<QString> asked;
};

struct AppConfigTest : AppDataTest {
    QString Load(platform::RemoteConfig* source) {
        QString outcome;
        App::LoadConfig(
            source, &owner, [&] { outcome += "done"; },
            [&](const QString& reason, int) { outcome += reason; });
        // No answer may come before the clock moves. Both callbacks append to one string, so a
        // second answer would show too, as in "donedone".
        EXPECT_EQ(outcome, "");
        clock.Advance(1);
        return outcome;
    }

    core::Trackable owner;
    FakeRemoteConfig remote;
    AppConfig& config = App::Config();
};

TEST_F(AppConfigTest, TheDefaultsHoldWholeListsAndNoSecrets) {
    EXPECT_EQ(config.LoginBonus().size(), 9u);
    EXPECT_EQ(config.VipBonus().size(), 9u);
    EXPECT_EQ(config.SendChipLimits().at(10), 1e11);
    EXPECT_EQ(config.RoomLevelCount("Cus"), std::vector(10, 1));
    EXPECT_THAT(config.RoomPremiumLevelCount(), ElementsAre(1, 1, 1, 1, 1, 0, 0, 0, 0, 0));
    EXPECT_TRUE(config.Events().empty());
    EXPECT_EQ(config.appauth + config.fbtokenstring, "");
}

TEST_F(AppConfigTest, AFetchOverwritesEveryKeyEvenThoseNotDefined) {
    platform::Settings::SetString("appconfig", "old");
    App::AddGame("Gaple");
    App::AddGame("QiuQiu");
    remote.values = {
        {"roomgaplelevelcount", "3`0`"},
        {"maintenancetime", "soon"},
        {"vipfriendlimit", "50"},
        {"fbshopenable", "true"},
        {"loginbonus", "1`2`3"},
        {"vipbonus", "1`x`"},
        {"jsonconfig", R"({"usegamever":true})"},
        {"events", R"({"Items":[{"id":1,"enable":true,"name":"Rush","start":8,"end":9,"game":"Cus"}]})"}};
    EXPECT_EQ(Load(&remote), "done");
    EXPECT_EQ(remote.asked.size(), 47) << "the keys of the app and of the two games that it knows";
    EXPECT_EQ(config.maintenanceTime, "soon");
    EXPECT_EQ(config.vipfriendlimit, 50);
    EXPECT_TRUE(config.fbshopenable && config.usegamever);
    // An item counts only with its closing mark, so the 3 at the end of "1`2`3" is dropped. One
    // unreadable item, the x in "1`x`", empties its whole list.
    EXPECT_THAT(config.LoginBonus(), ElementsAre(1, 2));
    EXPECT_TRUE(config.VipBonus().empty());
    EXPECT_THAT(config.RoomLevelCount("Gaple"), ElementsAre(3, 0));
    EXPECT_TRUE(config.RoomLevelCount("QiuQiu").empty());
    EXPECT_EQ(config.RoomLevelCount("Cus"), std::vector(10, 1)) << "a game that the app does not know";
    EXPECT_THAT(config.Events(), ElementsAre(testing::FieldsAre(1, true, "Rush", 8, 9, "Cus")));
    // These keys were fetched without a value, and that replaces the defaults: bonushour falls
    // from 2 to 0.
    EXPECT_TRUE(config.appver.isEmpty() && config.bonushour == 0 && !config.gpshopenable);
    EXPECT_FALSE(platform::Settings::HasKey("appconfig"));
}

TEST_F(AppConfigTest, ADamagedJsonConfigDoesNotHangTheStart) {
    remote.values = {{"appver", "2.0"}, {"jsonconfig", "{oops"}};
    EXPECT_EQ(Load(&remote), "done");
    EXPECT_EQ(config.appver, "2.0");
    EXPECT_FALSE(config.usegamever);
}

TEST_F(AppConfigTest, AFailedFetchGoesOnWithTheDefaultsButAMissingPlatformDoesNot) {
    remote.reachable = false;
    EXPECT_EQ(Load(&remote), "done");
    // With no fetched values at all the default of 2 stays, unlike after a fetch that merely lacks
    // the key.
    EXPECT_EQ(config.bonushour, 2);
    EXPECT_TRUE(Load(nullptr).startsWith("Unable to load app config"));
}

} // namespace
} // namespace app
