/*
 * Checks the command line: Parse fills an Options from words of which the first is the program's
 * name, and a bad line or folder must end in a one-line runtime_error, whether Parse or
 * PrepareDevice throws it.
 */
#include "program/Options.h"
#include "support/Printers.h"

using program::Options;

TEST(Options, AreRead) {
    const Options options = Options::Parse({"zorvella", "--data", "here", "--platform", "web", "--verbose"});
    EXPECT_EQ(options.dataFolder, "here");
    EXPECT_EQ(options.platform, platform::EnumPlatform::web);
    EXPECT_TRUE(options.verbose);
    EXPECT_FALSE(options.developer);
    EXPECT_EQ(Options::Parse({"zorvella", "--version"}).reply, "zorvella 1.9.7");
    const Options harness = Options::Parse({"zorvella", "--developer", "--harness", "gaple"});
    EXPECT_TRUE(harness.developer);
    EXPECT_EQ(harness.harness, "gaple");
    EXPECT_FALSE(Options::Parse({"zorvella"}).developer);
    // The spaces around the name match an entry set apart in the help, not a mention in running
    // text.
    EXPECT_THAT(Options::Parse({"zorvella", "--help"}).reply.toStdString(),
                testing::HasSubstr("    gaple  "));
}

TEST(Options, DeveloperModeIsOnlyOnWhenAskedForAndKeepsTheLog) {
    EXPECT_FALSE(Options::Parse({"zorvella"}).developer);
    const Options developer = Options::Parse({"zorvella", "--developer"});
    EXPECT_TRUE(developer.developer);
    EXPECT_TRUE(developer.verbose);
    EXPECT_THAT(Options::Parse({"zorvella", "--help"}).reply.toStdString(),
                testing::AllOf(testing::HasSubstr("--developer"), testing::HasSubstr("log console")));
}

TEST(Options, ABadOneOrAnUnwritableFolderIsRefusedInOneLine) {
    // A harness needs both --developer and a known name: gaple is refused here without the switch,
    // though AreRead has it accepted with it, and poker is refused even with it. --data stands
    // alone to lack its value.
    for (const char* line : {"--colour", "stray", "--data", "--platform toaster", "--server ftp://host",
                             "--data /proc/zorvella", "--harness gaple", "--developer --harness poker"})
        EXPECT_THAT([&] { PrepareDevice(Options::Parse(("zorvella " + QString(line)).split(' '))); },
                    testing::ThrowsMessage<std::runtime_error>(testing::Not(testing::HasSubstr("\n"))))
            << line;
}
