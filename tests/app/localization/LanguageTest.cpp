#include "app/localization/SingletonLanguange.h"

#include "support/AppDataTest.h"
#include "support/Files.h"

#include <QTemporaryDir>

namespace app {
namespace {

using platform::Settings;
using Language = SingletonLanguange;
using LanguageTest = AppDataTest;

TEST_F(LanguageTest, StartsInIndonesianAndStoresAChoice) {
    const QString indonesian = Language::Get("Alert014");
    EXPECT_EQ(Settings::GetString("Language"), "id");
    EXPECT_TRUE(Language::InitLanguage(EnumLanguange::en));
    EXPECT_NE(Language::Get("Alert014"), indonesian);
    EXPECT_EQ(Settings::GetString("Language"), "en");
    EXPECT_EQ(Language::Get("no such key"), "");
}

// A lookup ahead of the start-up chain must not overwrite the player's choice with the default.
TEST_F(LanguageTest, AnEarlyLookupKeepsTheStoredLanguage) {
    Settings::SetString("Language", "en");
    Language::GetRandomTips();
    EXPECT_EQ(Language::GetCurrentLanguage(), EnumLanguange::en);
    EXPECT_EQ(Settings::GetString("Language"), "en");
}

TEST_F(LanguageTest, AFileThatCannotBeReadChangesNoText) {
    const QTemporaryDir folder;
    WriteFile(folder.filePath("good"), R"({"items":[{"key":"Sent","value":"{1} to {0}"}]})");
    WriteFile(folder.filePath("damaged"), "{");
    ASSERT_TRUE(Language::InitLanguage(EnumLanguange::id, folder.filePath("good")));
    for (const char* file : {"damaged", "absent"})
        EXPECT_FALSE(Language::InitLanguage(EnumLanguange::en, folder.filePath(file)));
    const QString key = "Sent";
    EXPECT_EQ(Language::Get(key, "Ann", 5), "5 to Ann");
    EXPECT_EQ(Settings::GetString("Language"), "id");
}

TEST_F(LanguageTest, TheGreetingFollowsTheLocalHour) {
    const std::pair<QTime, const char*> cases[] = {{{10, 59}, "Greeting001"},
                                                   {{11, 0}, "Greeting002"},
                                                   {{16, 0}, "Greeting003"},
                                                   {{18, 59}, "Greeting003"},
                                                   {{19, 0}, "Greeting004"}};
    for (const auto& [time, key] : cases) {
        const core::SteppedClock then(QDateTime(QDate(2026, 1, 5), time).toUTC());
        EXPECT_EQ(Language::Greeting(), Language::Get(key)) << key;
    }
}

TEST_F(LanguageTest, EveryTipIsDrawn) {
    QSet<QString> tips;
    for (int i = 0; i < 500; ++i)
        tips << Language::GetRandomTips();
    EXPECT_EQ(tips.size(), Language::tipCount);
    EXPECT_FALSE(tips.contains(""));
}

} // namespace
} // namespace app
