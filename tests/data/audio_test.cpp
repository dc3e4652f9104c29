// The built sound effects and music as the game's mixer loads them: every file, lengths, levels, loops.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "shell/assets.h"

namespace {

constexpr int kRate = 11025;  // the game opens the mixer at this rate

// Stereo frames as the mixer holds them after loading, -1..1.
struct Stereo {
    std::vector<double> ch[2];
    size_t frames() const { return ch[0].size(); }
    double seconds() const { return static_cast<double>(frames()) / kRate; }
    double peak() const {
        double p = 0;
        for (const auto& c : ch)
            for (double s : c) p = std::max(p, std::fabs(s));
        return p;
    }
};

// Mix_LoadWAV decodes WAV and Ogg Vorbis alike and converts to the mixer's format.
Stereo loadSamples(const std::string& path) {
    Stereo out;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return out;
    const Sint16* s = reinterpret_cast<const Sint16*>(chunk->abuf);
    for (Uint32 i = 0; i + 1 < chunk->alen / 2; i += 2) {
        out.ch[0].push_back(s[i] / 32768.0);
        out.ch[1].push_back(s[i + 1] / 32768.0);
    }
    Mix_FreeChunk(chunk);
    return out;
}

// One filter section of the loudness meter.
struct Biquad {
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double run(double x) {
        double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The K weighting of loudness meters (a +4 dB shelf above ~1.7 kHz and a
// high pass at ~38 Hz), designed for the mixer's rate; one pair per channel.
std::vector<Biquad> kWeighting() {
    const double pi = 3.14159265358979;
    double k = std::tan(pi * 1681.974450955533 / kRate), q = 0.7071752369554196;
    double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / kRate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    return {shelf, highPass};
}

// K-weighted power per frame, both channels summed. A loop is filtered
// twice and measured on the second pass, so its start hears its own end.
std::vector<double> weightedPower(const Stereo& x, bool loop) {
    std::vector<double> power(x.frames(), 0.0);
    for (const auto& c : x.ch) {
        std::vector<Biquad> f = kWeighting();
        for (int pass = loop ? 0 : 1; pass < 2; ++pass)
            for (size_t i = 0; i < c.size(); ++i) {
                double y = f[1].run(f[0].run(c[i]));
                if (pass == 1) power[i] += y * y;
            }
    }
    return power;
}

double lufs(double meanPower) { return -0.691 + 10 * std::log10(std::max(meanPower, 1e-20)); }

double loopLoudness(const Stereo& x) {
    std::vector<double> p = weightedPower(x, true);
    return lufs(std::accumulate(p.begin(), p.end(), 0.0) / p.size());
}

// Loudness of the loudest 100 ms, the way a short effect is heard.
double loudest100ms(const Stereo& x) {
    std::vector<double> p = weightedPower(x, false);
    const size_t window = kRate / 10, step = kRate / 100;
    p.resize(std::max(p.size(), window), 0.0);
    double best = 0;
    for (size_t start = 0; start + window <= p.size(); start += step)
        best = std::max(best, std::accumulate(p.begin() + start, p.begin() + start + window, 0.0) / window);
    return lufs(best);
}

// How a loop joins when the mixer repeats it: the step from the last frame to
// the first against the steps the music itself makes within 20 ms either side
// (a click stands out), and the level of the first 2 ms against the last 20 ms
// (a dry or silent start where the end still sounds).
struct Join {
    double stepRatio = 0;
    double headDrop = 0;  // dB by which the start is quieter than the end
};

Join measureJoin(const Stereo& x) {
    Join j;
    const size_t n = x.frames(), w = kRate / 50, edge = kRate / 500;
    for (const auto& c : x.ch) {
        double sum = 0;
        for (size_t i = 0; i + 1 < w; ++i) {
            double before = c[n - w + i + 1] - c[n - w + i], after = c[i + 1] - c[i];
            sum += before * before + after * after;
        }
        double local = std::sqrt(sum / (2 * (w - 1)));
        j.stepRatio = std::max(j.stepRatio, std::fabs(c[0] - c[n - 1]) / std::max(local, 1e-6));
        double head = 0, tail = 0;
        for (size_t i = 0; i < edge; ++i) head += c[i] * c[i] / edge;
        for (size_t i = n - w; i < n; ++i) tail += c[i] * c[i] / w;
        j.headDrop = std::max(j.headDrop, 10 * std::log10((tail + 1e-12) / (head + 1e-12)));
    }
    return j;
}

constexpr double kMaxStepRatio = 6;   // continuous music reaches ~5 at its worst
constexpr double kMaxHeadDrop = 25;   // continuous music reaches ~17 dB, a dry start 35 and more
constexpr double kMaxPeak = 0.5;      // -6 dBFS: an effect on top of the music still fits

class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16LSB, 2, 512), 0) << Mix_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_S16LSB);
        ASSERT_EQ(channels, 2);
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

struct Effect {
    std::string name;  // the file sounds/<name>.wav
    double minSeconds, maxSeconds;
};

// Menu moves come many times a second; the fanfare runs one to two seconds.
const Effect kEffectLengths[] = {
    {"rotate", 0.03, 0.15}, {"drop", 0.08, 0.35},  {"pickup", 0.05, 0.25},
    {"error", 0.15, 0.5},   {"menu", 0.02, 0.12},  {"select", 0.15, 0.6},
    {"bridge", 0.6, 1.6},   {"stageend", 1.0, 2.0}, {"elf", 0.4, 1.5},
    {"hint", 0.2, 0.7},
};
// An effect not in the table above: short, at most as long as the fanfare.
const Effect kAnyEffect = {"", 0.02, 2.0};

std::string effectPath(const std::string& name) { return "./sounds/" + name + ".wav"; }
std::string trackPath(const std::string& name) { return "./music/" + name + ".ogg"; }

// Every effect the game plays, one a file (the second rotate plays the
// first's), with its length from the table when it has one.
std::vector<Effect> gameEffects() {
    std::vector<Effect> effects;
    std::set<std::string> files;
    for (int slot = 0; slot < sound::count; ++slot) {
        const std::string file = soundFile(slot);
        if (!files.insert(file).second) continue;
        Effect e = kAnyEffect;
        e.name = file.substr(file.rfind('/') + 1, file.size() - file.rfind('/') - 5);  // no ".wav"
        for (const Effect& listed : kEffectLengths)
            if (listed.name == e.name) e = listed;
        effects.push_back(e);
    }
    return effects;
}

std::vector<std::string> gameTracks() {
    std::vector<std::string> names;
    for (int slot = 0; slot < music::count; ++slot) names.push_back(trackName(slot));
    return names;
}

// The files of a built data folder ("./sounds"), as paths the game names.
std::set<std::string> builtFiles(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.insert(folder + "/" + entry.path().filename().string());
    return files;
}

// What the build makes from assets/sounds and assets/music is what the game
// plays: no file built and never played, none played and never built.
TEST(AudioFiles, BuiltAreTheOnesTheGamePlays) {
    std::set<std::string> effects, tracks;
    for (int slot = 0; slot < sound::count; ++slot) effects.insert(soundFile(slot));
    for (int slot = 0; slot < music::count; ++slot) tracks.insert(trackFile(slot));
    EXPECT_EQ(builtFiles("./sounds"), effects);
    EXPECT_EQ(builtFiles("./music"), tracks);
    // Every length in the table belongs to an effect the game plays.
    for (const Effect& listed : kEffectLengths) EXPECT_TRUE(effects.count(effectPath(listed.name))) << listed.name;
}

class EveryEffect : public MixerTest, public ::testing::WithParamInterface<Effect> {};

TEST_P(EveryEffect, LoadsShortCleanAndBelowFullScale) {
    const Effect& e = GetParam();
    Mix_Chunk* chunk = Mix_LoadWAV(effectPath(e.name).c_str());
    ASSERT_NE(chunk, nullptr) << e.name << ": " << Mix_GetError();
    Mix_FreeChunk(chunk);

    Stereo x = loadSamples(effectPath(e.name));
    EXPECT_GE(x.seconds(), e.minSeconds) << e.name;
    EXPECT_LE(x.seconds(), e.maxSeconds) << e.name;
    EXPECT_LE(x.peak(), kMaxPeak) << e.name;
    EXPECT_GT(x.peak(), 0.05) << e.name << " is nearly silent";
    for (const auto& c : x.ch) {  // starts and ends at rest: no click
        EXPECT_LE(std::fabs(c.front()), 0.01) << e.name;
        EXPECT_LE(std::fabs(c.back()), 0.01) << e.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, EveryEffect, ::testing::ValuesIn(gameEffects()),
                         [](const ::testing::TestParamInfo<Effect>& info) { return info.param.name; });

class EveryTrack : public MixerTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryTrack, LoadsAsMusicAndLoopsWithoutAJoin) {
    const std::string name = GetParam();
    Mix_Music* music = Mix_LoadMUS(trackPath(name).c_str());
    ASSERT_NE(music, nullptr) << name << ": " << Mix_GetError();
    Mix_FreeMusic(music);

    Stereo x = loadSamples(trackPath(name));
    ASSERT_GT(x.frames(), 0u) << name;
    EXPECT_GE(x.seconds(), 45.0) << name;
    EXPECT_LE(x.seconds(), 180.0) << name;
    EXPECT_LE(x.peak(), kMaxPeak) << name;
    Join j = measureJoin(x);
    EXPECT_LE(j.stepRatio, kMaxStepRatio) << name << ": a jump where the loop starts again";
    EXPECT_LE(j.headDrop, kMaxHeadDrop) << name << ": the loop starts dry while its end still sounds";
}

INSTANTIATE_TEST_SUITE_P(Music, EveryTrack, ::testing::ValuesIn(gameTracks()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The join measure on made-up loops: a 110 Hz sine of whole periods joins;
// cut a quarter period later it jumps; with its first 3 ms silenced it starts dry.
TEST_F(MixerTest, JoinMeasureSeesAJumpAndADryStart) {
    auto sine = [](size_t frames) {
        Stereo x;
        for (size_t i = 0; i < frames; ++i)
            for (auto& c : x.ch) c.push_back(0.3 * std::sin(2 * 3.14159265358979 * i / 100.0));
        return x;
    };
    Join whole = measureJoin(sine(100 * 100));
    EXPECT_LE(whole.stepRatio, kMaxStepRatio);
    EXPECT_LE(whole.headDrop, kMaxHeadDrop);

    EXPECT_GT(measureJoin(sine(100 * 100 + 25)).stepRatio, kMaxStepRatio);

    Stereo dry = sine(100 * 100);
    for (auto& c : dry.ch) std::fill(c.begin(), c.begin() + kRate * 3 / 1000, 0.0);
    EXPECT_GT(measureJoin(dry).headDrop, kMaxHeadDrop);
}

// The five tracks are equally loud, and every effect stands a little above
// them without drowning them; an effect on top of the loudest music, or the
// drop and the fanfare that sound together when a room is solved, do not clip.
TEST_F(MixerTest, EffectsAndMusicAreBalancedAndMixWithoutClipping) {
    std::vector<double> loudness;
    double musicPeak = 0;
    const std::vector<std::string> tracks = gameTracks();
    for (const std::string& name : tracks) {
        Stereo x = loadSamples(trackPath(name));
        ASSERT_GT(x.frames(), 0u) << name;
        loudness.push_back(loopLoudness(x));
        musicPeak = std::max(musicPeak, x.peak());
    }
    double mean = std::accumulate(loudness.begin(), loudness.end(), 0.0) / loudness.size();
    for (size_t i = 0; i < loudness.size(); ++i)
        EXPECT_NEAR(loudness[i], mean, 1.0) << tracks[i] << " LUFS";

    for (const Effect& e : gameEffects()) {
        Stereo x = loadSamples(effectPath(e.name));
        ASSERT_GT(x.frames(), 0u) << e.name;
        double level = loudest100ms(x);
        EXPECT_GE(level, mean - 3) << e.name << " is lost under the music";
        EXPECT_LE(level, mean + 6) << e.name << " drowns the music";
        EXPECT_LT(x.peak() + musicPeak, 1.0) << e.name;
    }

    Stereo drop = loadSamples(effectPath("drop")), fanfare = loadSamples(effectPath("stageend"));
    double together = 0;
    for (size_t i = 0; i < std::max(drop.frames(), fanfare.frames()); ++i)
        for (int c = 0; c < 2; ++c) {
            double a = i < drop.frames() ? drop.ch[c][i] : 0, b = i < fanfare.frames() ? fanfare.ch[c][i] : 0;
            together = std::max(together, std::fabs(a + b));
        }
    EXPECT_LT(together + musicPeak, 1.0);
}

}  // namespace
