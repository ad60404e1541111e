/*
 * Measures clips in seconds through the system's output, where a file that is absent or holds no
 * sound has a length of 0.
 */
#include "platform/sound/SystemSoundOutput.h"

#include "core/Resources.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(SystemSoundOutputTest, KnowsHowLongAClipPlays) {
    SystemSoundOutput output;
    const double seconds = output.Seconds(core::AssetPath("sound/ddealer.wav"));
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 3);
    EXPECT_EQ(output.Seconds(core::AssetPath("sound/absent.wav")), 0);
    // This asset exists but is JSON, unlike the absent file above.
    EXPECT_EQ(output.Seconds(core::AssetPath("lang_en.json")), 0);
}

} // namespace
} // namespace platform
