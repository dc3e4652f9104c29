// The volume buttons' steps and the conditions for playing an effect or a track.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "harness.h"
#include "shell/assets.h"
#include "shell/globals.h"

namespace {

struct StepCase {
    int start;
    bool up;
    int after;       // volume after one press
    int afterTwo;    // after a second press of the same button
};

class VolumeSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(VolumeSteps, StepByEightWithinTheLimits) {
    const StepCase& c = GetParam();
    volume = c.start;
    (c.up ? volumeUp : volumeDown)();
    EXPECT_EQ(volume, c.after);
    (c.up ? volumeUp : volumeDown)();
    EXPECT_EQ(volume, c.afterTwo);
}

INSTANTIATE_TEST_SUITE_P(Presses, VolumeSteps,
                         ::testing::Values(StepCase{128, true, 128, 128}, StepCase{120, true, 128, 128},
                                           StepCase{0, false, 0, 0}, StepCase{8, false, 0, 0},
                                           // Off the grid of eights or out of range (set from
                                           // outside): the steps stay within 0..128.
                                           StepCase{124, true, 128, 128}, StepCase{4, false, 0, 0},
                                           StepCase{200, false, 120, 112}, StepCase{200, true, 128, 128},
                                           StepCase{-8, true, 8, 16}, StepCase{-8, false, 0, 0}));

TEST(VolumeSteps, StartingFrom128StaysAMultipleOfEight) {
    volume = 128;
    for (int i = 0; i < 40; ++i) {
        (i % 7 < 4 ? volumeDown : volumeUp)();
        ASSERT_EQ(volume % 8, 0);
        ASSERT_GE(volume, 0);
        ASSERT_LE(volume, 128);
    }
}

TEST(VolumeSteps, AppliedToEveryChannelAndTheMusic) {
    Harness h({true, false, false});
    volume = 64;
    volumeDown();
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
        EXPECT_EQ(Mix_Volume(channel, -1), 56) << "channel " << channel;
    EXPECT_EQ(Mix_VolumeMusic(-1), 56);
}

// Three effects at once: the third lands on channel 2, which must be as
// quiet as the first two.
TEST(VolumeSteps, AThirdEffectAtOncePlaysAtTheVolumeToo) {
    Harness h({true, false, true});
    soundOn = true;
    volume = 8;
    volumeDown();
    ASSERT_EQ(volume, 0);
    for (int slot : {sound::drop, sound::pickup, sound::stageend}) playSound(slot);
    ASSERT_EQ(Mix_Playing(2), 1) << "the third effect plays on channel 2";
    EXPECT_EQ(Mix_Volume(2, -1), 0);
}

std::vector<int> played;
void recordSlot(const char*, int slot) { played.push_back(slot); }

TEST(PlaySound, OnlyWithAudioAndSoundOn) {
    setAudioObserver(recordSlot);
    struct Case {
        bool audio, sound, plays;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const Case& c : cases) {
        played.clear();
        audioAvailable = c.audio;
        soundOn = c.sound;
        for (int slot = 0; slot < sound::count; ++slot) playSound(slot);
        EXPECT_EQ(played.size(), c.plays ? size_t(sound::count) : 0u) << c.audio << c.sound;
    }
    setAudioObserver(nullptr);
}

// Every screen starts its music through playMusic, which alone decides.
TEST(PlayMusic, OnlyWithAudioAndMusicOn) {
    setAudioObserver(recordSlot);
    struct Case {
        bool audio, music, plays;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const Case& c : cases) {
        played.clear();
        audioAvailable = c.audio;
        musicOn = c.music;
        for (int slot = 0; slot < music::count; ++slot) playMusic(slot);
        EXPECT_EQ(played.size(), c.plays ? size_t(music::count) : 0u) << c.audio << c.music;
    }
    setAudioObserver(nullptr);
}

}  // namespace
