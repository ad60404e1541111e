/*
 * Asks for sounds through an output that is given only the name of a module, first one that exists
 * and then one that does not. Without a module the calls still return, with no voice and a length
 * of 0.
 */
#include "platform/device/DeferredSoundOutput.h"

#include "core/Resources.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DeferredSoundOutputTest, PlaysThroughTheModuleOnceLoaded) {
    DeferredSoundOutput output(SOUND_MODULE);
    const double seconds = output.Seconds(core::AssetPath("sound/ddealer.wav"));
    EXPECT_GT(seconds, 0.2);
    EXPECT_LT(seconds, 3);
    EXPECT_EQ(output.Seconds(core::AssetPath("sound/absent.wav")), 0);
}

TEST(DeferredSoundOutputTest, StaysSilentWithoutItsModule) {
    DeferredSoundOutput output("libzorvella_no_such_module.so");
    EXPECT_EQ(output.Start(core::AssetPath("sound/ddealer.wav"), false), SoundOutput::NoVoice);
    // No voice was started, so there is nothing for this to stop.
    output.Stop(1);
    EXPECT_EQ(output.Seconds(core::AssetPath("sound/ddealer.wav")), 0);
}

} // namespace
} // namespace platform
