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

// A file that holds a key twice is damaged too: the texts loaded before stay whole.
TEST_F(LanguageTest, AFileWithAKeyTwiceChangesNoText) {
    const QTemporaryDir folder;
    WriteFile(folder.filePath("good"), R"({"items":[{"key":"Kept","value":"kept"}]})");
    WriteFile(folder.filePath("twice"),
              R"({"items":[{"key":"Other","value":"a"},{"key":"Other","value":"b"}]})");
    ASSERT_TRUE(Language::InitLanguage(EnumLanguange::id, folder.filePath("good")));
    EXPECT_FALSE(Language::InitLanguage(EnumLanguange::en, folder.filePath("twice")));
    EXPECT_EQ(Language::Get("Kept"), "kept");
    EXPECT_EQ(Language::Get("Other"), "");
}

// A game's texts, added before its language is loaded or after, stay through switches of language; a key
// that the file holds, or that another game gave first, keeps its text. (What is added here stays for the
// other tests of this program, so the keys are this test's own.)
TEST_F(LanguageTest, AGamesOwnTextsJoinTheirLanguageWheneverItIsLoaded) {
    const QTemporaryDir folder;
    WriteFile(folder.filePath("en"), R"({"items":[{"key":"AddedFileWord","value":"from the file"}]})");
    WriteFile(folder.filePath("id"), R"({"items":[{"key":"AddedFileWord","value":"dari berkas"}]})");
    Language::AddTexts(EnumLanguange::en, {{"AddedEarly", "early"}, {"AddedFileWord", "taken"}});
    Language::AddTexts(EnumLanguange::id, {{"AddedEarly", "awal"}});
    ASSERT_TRUE(Language::InitLanguage(EnumLanguange::en, folder.filePath("en")));

    int changes = 0;
    const core::Trackable listener;
    Language::changed.Add(&listener, [&changes] { ++changes; });
    Language::AddTexts(EnumLanguange::en, {{"AddedLate", "late {0}"}, {"AddedEarly", "second game's"}});
    EXPECT_EQ(changes, 1);
    Language::AddTexts(EnumLanguange::id, {{"AddedLate", "akhir {0}"}});
    EXPECT_EQ(changes, 1) << "Indonesian is not loaded";

    const auto texts = [] {
        return QStringList{Language::Get("AddedEarly"), Language::Get("AddedLate", 7),
                           Language::Get("AddedFileWord")};
    };
    EXPECT_EQ(texts(), QStringList({"early", "late 7", "from the file"}));
    ASSERT_TRUE(Language::InitLanguage(EnumLanguange::id, folder.filePath("id")));
    EXPECT_EQ(texts(), QStringList({"awal", "akhir 7", "dari berkas"}));
    ASSERT_TRUE(Language::InitLanguage(EnumLanguange::en, folder.filePath("en")));
    EXPECT_EQ(texts(), QStringList({"early", "late 7", "from the file"}));

    // A reset forgets the files' texts, not the games'.
    Language::Reset();
    ASSERT_TRUE(Language::InitLanguage(EnumLanguange::en, folder.filePath("en")));
    EXPECT_EQ(Language::Get("AddedEarly"), "early");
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
