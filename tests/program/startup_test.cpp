// The whole program from start-up to the hand-back, with a scripted pad.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "harness.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "program/screen_loop.h"
#include "run_program.h"
#include "shell/globals.h"

namespace {

// Runs the program with `script` from `first`, ending it through quit after
// `maxFrames`; `status` is what it must return. Standard error goes to
// `errors` if given.
std::string runProgram(PadScript& script, int maxFrames = 3000, int status = 0,
                       std::string* errors = nullptr, GameState first = intro) {
    const ProgramRun run = runProgramFrom(first, 0, script, maxFrames);
    EXPECT_EQ(run.status, status);
    if (errors) *errors = run.errors;
    return run.log;
}

size_t lineCount(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

TEST(Program, StartToQuitLogsInOrderAndWritesTheSettings) {
    ScratchDir dir;
    PadScript script;
    script.press(0, {button::a, button::select});  // the intro drops the first
    std::string log = runProgram(script);
    std::vector<std::string> expected = {
        "SDL Succesfully initialized",   "Succesfully Set 320x240x32", "Audio Succesfully initialised!",
        "Succesfully initialized TTF",   "Succesfully Loaded font",    "Start Main Switch",
        "Main Switch ended",
    };
    EXPECT_EQ(lines(log), expected);
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=1\nVolume=128\n");
}

TEST(Program, AStateNoScreenOwnsGoesToTheTitleScreen) {
    ScratchDir dir;
    PadScript script;
    script.press(0, {button::a, button::select});  // the title drops the first
    std::string log = runProgram(script, 100, 0, nullptr, GameState(42));
    std::vector<std::string> expected = {
        "SDL Succesfully initialized", "Succesfully Set 320x240x32", "Audio Succesfully initialised!",
        "Succesfully initialized TTF", "Succesfully Loaded font",    "Start Main Switch",
        "Main Switch ended",           "Start Main Switch",          "Main Switch ended",
    };
    EXPECT_EQ(lines(log), expected);
    EXPECT_EQ(gamestate, quit);
    EXPECT_EQ(script.frames(), 1);  // one title frame, then the loop ended
}

// No screen can run without the font: the program says why on standard
// error and ends with a failure status.
TEST(Program, WithoutTheFontNoScreenRunsButTheSettingsAreWritten) {
    ScratchDir dir({"font.ttf"});
    PadScript script;
    std::string errors;
    std::string log = runProgram(script, 3000, 1, &errors);
    EXPECT_NE(log.find("Failed to Load font\n"), std::string::npos);
    EXPECT_NE(errors.find("pentavale: cannot load the font font.ttf: "), std::string::npos) << errors;
    EXPECT_EQ(lineCount(errors), 1u) << errors;
    EXPECT_EQ(log.find("Start Main Switch"), std::string::npos);
    EXPECT_EQ(script.frames(), 0);
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=1\nVolume=128\n");
}

// An environment variable for one test, the value before it given back after.
struct EnvVar {
    EnvVar(const char* name, const char* value) : name(name) {
        if (const char* was = std::getenv(name)) before = was, had = true;
        setenv(name, value, 1);
    }
    ~EnvVar() {
        if (had)
            setenv(name, before.c_str(), 1);
        else
            unsetenv(name);
    }
    const char* name;
    std::string before;
    bool had = false;
};

TEST(Program, WithoutSoundTheVolumeButtonsStillChangeAndSaveTheVolume) {
    ScratchDir dir;
    {
        // A run with sound first: its effects and tracks are freed at its end
        // and must not be freed again by a run that loads none.
        PadScript withSound;
        withSound.press(0, {button::a, button::select});
        runProgram(withSound);
    }
    // ALSA starts without a sound card but cannot open a device.
    EnvVar alsa("SDL_AUDIODRIVER", "alsa");
    PadScript script;
    script.press(0, {button::a, button::a});  // the intro drops one, the other skips it
    script.press(2, {button::volDown});           // on the title screen
    script.press(3, {button::select});
    std::string errors;
    std::string log = runProgram(script, 3000, 0, &errors);
    if (log.find("Audio Succesfully initialised!") != std::string::npos)
        GTEST_SKIP() << "this machine has a sound card ALSA can open";
    EXPECT_NE(log.find("Failed to initialise sound!\n"), std::string::npos);
    // One line says so; no effect or track is tried.
    EXPECT_EQ(lineCount(errors), 1u) << errors;
    EXPECT_NE(errors.find("the game runs without sound"), std::string::npos) << errors;
    EXPECT_EQ(log.find("Audio Succesfully initialised!"), std::string::npos);
    EXPECT_FALSE(audioAvailable);
    for (Mix_Chunk* chunk : soundChunks) EXPECT_EQ(chunk, nullptr);
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=1\nVolume=120\n");
}

// Sound that cannot start is no reason to stop: a driver that is not there,
// or a sound server that does not answer, leaves the game silent.
TEST(Program, WithoutAWorkingSoundDriverTheGameReachesTheTitleSilently) {
    struct Case {
        const char* driver;
        const char* pulseServer;
    };
    const Case cases[] = {
        {"nosuchdriver", nullptr},
        {"pulseaudio", "unix:/nonexistent/pentavale-test/native"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        ScratchDir dir;
        EnvVar driver("SDL_AUDIODRIVER", c.driver);
        EnvVar server("PULSE_SERVER", c.pulseServer ? c.pulseServer : "");
        PadScript script;
        script.press(0, {button::a, button::a});  // the intro drops one, the other skips it
        script.press(2, {button::select});        // quits from the title
        std::string errors;
        std::string log = runProgram(script, 3000, 0, &errors);
        std::vector<std::string> expected = {
            "SDL Succesfully initialized", "Succesfully Set 320x240x32", "Failed to initialise sound!",
            "Succesfully initialized TTF", "Succesfully Loaded font",    "Start Main Switch",
            "Main Switch ended",           "Start Main Switch",          "Main Switch ended",
        };
        EXPECT_EQ(lines(log), expected);
        EXPECT_FALSE(audioAvailable);
        EXPECT_EQ(lineCount(errors), 1u) << errors;
        EXPECT_NE(errors.find("the game runs without sound"), std::string::npos) << errors;
        EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=1\nVolume=128\n");
    }
}

// SDL's call that makes the screen, replaced in this test program so a test
// can have the screen refused, as a machine without a usable display would.
bool refuseScreen() {
    if (!std::getenv("PV_TEST_REFUSE_SCREEN")) return false;
    SDL_SetError("no display for this test");
    return true;
}
extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    using CreateWindow = SDL_Window* (*)(const char*, int, int, int, int, Uint32);
    static const auto sdl = reinterpret_cast<CreateWindow>(dlsym(RTLD_NEXT, "SDL_CreateWindow"));
    return refuseScreen() ? nullptr : sdl(title, x, y, w, h, flags);
}

// SDL or the screen failing ends the program at once: the debug log's line,
// one line with SDL's reason on standard error, a failure status, and the
// settings file left alone.
TEST(Program, WhenSDLOrTheScreenCannotStartItSaysWhyAndFails) {
    struct Case {
        const char* variable;
        const char* value;
        std::vector<std::string> log;
        const char* error;
    };
    const Case cases[] = {
        {"SDL_VIDEODRIVER", "nosuchdriver", {"Couldn't initialise SDL!"}, "pentavale: SDL cannot start: "},
        {"PV_TEST_REFUSE_SCREEN", "1",
         {"SDL Succesfully initialized", "Failed to Set Videomode 320x240x32"},
         "pentavale: cannot open the 320x240 screen: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        ScratchDir dir;
        EnvVar failing(c.variable, c.value);
        PadScript script;
        std::string errors;
        std::string log = runProgram(script, 3000, 1, &errors);
        EXPECT_EQ(lines(log), c.log);
        EXPECT_EQ(lineCount(errors), 1u) << errors;
        EXPECT_EQ(errors.rfind(c.error, 0), 0u) << errors;
        EXPECT_GT(errors.size(), std::string(c.error).size() + 1) << "no reason given: " << errors;
        EXPECT_EQ(script.frames(), 0);
        EXPECT_EQ(dir.read("settings.dat"), "") << "the settings were written";
    }
}

TEST(Program, ClosingTheWindowQuitsThroughTheNormalShutdown) {
    ScratchDir dir;
    PadScript script;
    script.onFrame([](int frame) {
        if (frame == 3) {
            SDL_Event quitEvent;
            quitEvent.type = SDL_QUIT;
            SDL_PushEvent(&quitEvent);
        }
    });
    std::string log = runProgram(script);
    EXPECT_LT(script.frames(), 100);
    EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=1\nVolume=128\n");
}

}  // namespace
