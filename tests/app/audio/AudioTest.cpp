/*
 * Tests Audio with an output that records instead of playing and a clock that is moved by hand, so
 * order and timing are checked without waiting. Each test calls Audio's static functions, which
 * reach the fixture's instance, and then compares the clips recorded as played, stopped or
 * looping.
 */
#include "app/audio/Audio.h"

#include "support/AppDataTest.h"
#include "support/RecordingSoundOutput.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AudioTest : AppDataTest {
    // Declared before `audio`, which takes it on construction: members are built in this order and
    // destroyed in reverse.
    RecordingSoundOutput output;
    Audio audio{output};
};

TEST_F(AudioTest, EverySoundHasAClip) {
    for (const EnumSound sound : core::EnumValues<EnumSound>())
        EXPECT_EQ(Audio::GetClip(sound).isEmpty(), sound == EnumSound::none) << core::EnumName(sound);
    for (const EnumTick tick : core::EnumValues<EnumTick>())
        EXPECT_FALSE(Audio::GetClip(tick).isEmpty()) << core::EnumName(tick);
}

TEST_F(AudioTest, ASwitchSilencesItsOwnCategoryAndIsStored) {
    Audio::Apply(SoundCategory::chip, false);
    Audio::Play(EnumSound::blind);
    Audio::Play(EnumSound::popup);
    EXPECT_THAT(output.played, ElementsAre("popup"));
    // The default of -1 tells a stored 0 from a setting that was never written.
    EXPECT_EQ(platform::Settings::GetInt("chipSoundEnabled", -1), 0);
}

TEST_F(AudioTest, ThreeSoundsCannotBeSwitchedOff) {
    for (const SoundCategory category : core::EnumValues<SoundCategory>())
        Audio::Apply(category, false);
    for (const EnumSound sound : core::EnumValues<EnumSound>())
        Audio::PlayOneShot(sound);
    // With every category off, these three still play, so they answer to no switch.
    EXPECT_THAT(output.played, ElementsAre("levelup", "leveldown", "coin"));
}

TEST_F(AudioTest, PlayReplacesOnlyTheMainSoundAndAMissingClipNothing) {
    Audio::Play(EnumSound::popup);
    Audio::PlayOneShot(EnumSound::chip);
    Audio::Play(EnumSound::none);
    // Neither the one-shot chip nor the missing clip of `none` interrupts the popup sound; only
    // the next real Play does.
    EXPECT_THAT(output.stopped, IsEmpty());
    Audio::Play(EnumSound::win);
    EXPECT_THAT(output.stopped, ElementsAre("popup"));
}

TEST_F(AudioTest, TheDealerFinishesOneAnnouncementBeforeTheNext) {
    Audio::PlayDealerSequent(3);
    clock.Advance(0.9);
    EXPECT_THAT(output.played, ElementsAre("dplayerthree"));
    // Seat 3 still has its second line to come at 0.9 seconds, so this call is dropped and
    // "dplayerfive" never plays.
    Audio::PlayDealerSequent(5);
    clock.Advance(5);
    // Seat 8 yields no line and does not block the call for seat 7 right after it.
    Audio::PlayDealerSequent(8);
    Audio::PlayDealerSequent(7);
    clock.Advance(5);
    Audio::Apply(SoundCategory::voice, false);
    Audio::PlayDealerSequent(1);
    clock.Advance(5);
    EXPECT_THAT(output.played, ElementsAre("dplayerthree", "ddealer", "dplayerseven", "ddealer"));
}

// The next line of an announcement waits for whatever else the shared source is still playing.
TEST_F(AudioTest, AnAnnouncementWaitsUntilTheSourceIsSilent) {
    Audio::PlayDealerSequent(3);
    clock.Advance(0.8);
    // The chip starts at 0.8 seconds and still holds the second line back at 1.3; by 1.9 the
    // source is silent and "ddealer" has played.
    Audio::PlayOneShot(EnumSound::chip);
    clock.Advance(0.5);
    EXPECT_THAT(output.played, ElementsAre("dplayerthree", "chip"));
    clock.Advance(0.6);
    EXPECT_THAT(output.played, ElementsAre("dplayerthree", "chip", "ddealer"));
}

TEST_F(AudioTest, ADelayedSoundIsCheckedWhenAskedFor) {
    Audio::PlayOneShot(EnumSound::chip, 2);
    // The switch goes off after the request, yet the chip due at 2 seconds has played by 3: the
    // category is checked at the call, not when the delay ends.
    Audio::Apply(SoundCategory::chip, false);
    clock.Advance(1);
    EXPECT_THAT(output.played, IsEmpty());
    clock.Advance(2);
    EXPECT_THAT(output.played, ElementsAre("chip"));
}

TEST_F(AudioTest, ATickLoopEndsWithItsSwitchOrItsSource) {
    {
        SoundSource timer;
        timer.PlayTick(EnumTick::tick);
        // A source loops one tick at a time, so the second replaces the first.
        timer.PlayTick(EnumTick::tick2);
        EXPECT_THAT(output.looping, ElementsAre("tick2"));
    }
    Audio::Apply(SoundCategory::timer, false);
    SoundSource timer;
    timer.PlayTick(EnumTick::tick);
    // Empty only if the first source's loop ended with its scope and the switched-off category
    // refused the new one.
    EXPECT_THAT(output.looping, IsEmpty());
}

TEST_F(AudioTest, DiceVary) {
    for (int i = 0; i < 30; ++i)
        Audio::PlayOneShot(EnumSound::dice);
    output.played.removeDuplicates();
    // One clip for all 30 throws would fail. If two clips were equally likely, chance alone would
    // do that about once in 500 million runs.
    EXPECT_GT(output.played.size(), 1);
}

} // namespace
} // namespace app
