/*
 * Exercises the settings store through its static calls, which are made while a Settings object
 * bound to a file is alive. Closing the inner scope ends one run, and building another object on
 * the same path starts the next. The temporary folder is new for each test, so what a run finds
 * there is only what that test wrote.
 */
#include "platform/device/Settings.h"

#include "platform/device/Device.h"
#include "support/Files.h"
#include "support/Printers.h"

#include <QTemporaryDir>

namespace platform {
namespace {

struct SettingsTest : testing::Test {
    QTemporaryDir folder;
    // Declared after the folder, since its initial value needs the folder's path.
    QString file = folder.filePath("settings.json");
};

TEST_F(SettingsTest, ChangesReachTheNextRun) {
    {
        const Settings firstRun(file);
        Settings::SetInt("layout", 1);
        Settings::SetString("name", "Dewi \"✓\"");
        Settings::SetInt("gone", 5);
        Settings::DeleteKey("gone");
    }
    const Settings secondRun(file);
    EXPECT_EQ(Settings::GetInt("layout"), 1);
    EXPECT_EQ(Settings::GetString("name"), "Dewi \"✓\"");
    EXPECT_FALSE(Settings::HasKey("gone"));
    // A value of the other type counts as absent: the text under "name" read as a number gives the
    // fallback, 7.
    EXPECT_EQ(Settings::GetInt("name", 7), 7);
    EXPECT_EQ(Settings::GetString("layout", "none"), "none");
}

TEST_F(SettingsTest, ADamagedFileGivesTheDefaultsAndIsReplaced) {
    for (const char* damaged : {"", "{\"layout\": 1", "[1]", "\xff\xfe"}) {
        WriteFile(file, damaged);
        {
            const Settings run(file);
            EXPECT_EQ(Settings::GetInt("layout", 3), 3);
            // Differs from the fallback of 3, so reading 0 below can only come from the rewritten
            // file.
            Settings::SetInt("layout", 0);
        }
        const Settings next(file);
        EXPECT_EQ(Settings::GetInt("layout", 3), 0);
    }
}

TEST_F(SettingsTest, AnUnwritableFileStillServesThisRun) {
    const Settings run(folder.filePath("missing/settings.json"));
    Settings::SetInt("Agree", 1);
    EXPECT_EQ(Settings::GetInt("Agree"), 1);
}

TEST_F(SettingsTest, TheDataFolderIsMadeOrRefused) {
    EXPECT_TRUE(Device::PrepareDataFolder(folder.filePath("a/b")));
    EXPECT_TRUE(QDir(folder.filePath("a/b")).isEmpty());
    WriteFile(file, "a file, not a folder");
    EXPECT_FALSE(Device::PrepareDataFolder(file));
}

} // namespace
} // namespace platform
