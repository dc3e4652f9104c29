// Two copies of the game saving the same files: the game's own save code
// run in two processes that both read the files at start-up, then save in
// either order or at once. Whatever the order, nothing either made is lost.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "harness.h"
#include "shell/assets.h"
#include "shell/progress_file.h"
#include "shell/settings.h"

namespace {

enum class Order { aFirst, bFirst, together };

// Runs `a` and `b` in a process each, after both have started up (read the
// files); `a` and `b` end the copy as quitting does. True when both ended well.
bool runTwoCopies(const std::function<void()>& a, const std::function<void()>& b, Order order) {
    int ready[2], go[2][2];
    if (pipe(ready) != 0 || pipe(go[0]) != 0 || pipe(go[1]) != 0) return false;
    pid_t pids[2];
    for (int i = 0; i < 2; ++i) {
        pids[i] = fork();
        if (pids[i] == 0) {
            setSettingsFile("./settings.dat");
            setProgressFile("./progress.dat");
            loadSettings();
            loadProgress();
            char byte = 1;
            if (write(ready[1], &byte, 1) != 1 || read(go[i][0], &byte, 1) != 1) _exit(2);
            (i == 0 ? a : b)();
            _exit(0);
        }
    }
    char byte;
    for (int i = 0; i < 2; ++i)
        if (read(ready[0], &byte, 1) != 1) return false;
    auto release = [&](int i) { return write(go[i][1], &byte, 1) == 1; };
    auto finish = [&](int i) {
        int status = 0;
        return waitpid(pids[i], &status, 0) == pids[i] && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    bool ok = true;
    if (order == Order::together) {
        ok = release(0) && release(1);
        ok = finish(0) && ok;
        ok = finish(1) && ok;
    } else {
        const int first = order == Order::aFirst ? 0 : 1;
        ok = release(first) && finish(first) && release(1 - first) && finish(1 - first);
    }
    for (int fd : {ready[0], ready[1], go[0][0], go[0][1], go[1][0], go[1][1]}) close(fd);
    return ok;
}

constexpr int kRuns = 20;
const Order kOrders[] = {Order::aFirst, Order::bFirst, Order::together};

TEST(TwoCopies, PasswordsTypedInBothKeepTheFurthest) {
    for (Order order : kOrders)
        for (int run = 0; run < kRuns; ++run) {
            ScratchDir dir;
            dir.write("progress.dat", "Pentavale progress\nFurthest=3\nEnd\n");
            ASSERT_TRUE(runTwoCopies([] { keepPasswordTyped(12); }, [] { keepPasswordTyped(3); }, order));
            EXPECT_EQ(dir.read("progress.dat"), "Pentavale progress\nFurthest=12\nEnd\n")
                << "order " << int(order) << ", run " << run;
        }
}

TEST(TwoCopies, RoomsClearedInBothKeepBothBests) {
    for (Order order : kOrders)
        for (int run = 0; run < kRuns; ++run) {
            ScratchDir dir;
            dir.write("progress.dat", "Pentavale progress\nFurthest=3\nBest4=00:05:00\nEnd\n");
            ASSERT_TRUE(runTwoCopies([] { keepRoomCleared(4, 61); }, [] { keepCodeCleared("LUNARS", 125); },
                                     order));
            EXPECT_EQ(dir.read("progress.dat"),
                      "Pentavale progress\nFurthest=4\nBest4=00:01:01\nBestLUNARS=00:02:05\nEnd\n")
                << "order " << int(order) << ", run " << run;
        }
}

// One copy lowers the volume, the other changes nothing; both quit.
TEST(TwoCopies, ASettingChangedInOneIsKept) {
    for (Order order : kOrders)
        for (int run = 0; run < kRuns; ++run) {
            ScratchDir dir;
            dir.write("settings.dat", "SoundOn=1\nMusicOn=0\nVolume=128\n");
            ASSERT_TRUE(runTwoCopies(
                [] {
                    volume = 64;
                    saveSettings();  // leaving the options screen
                    saveSettings();  // and at exit
                },
                [] { saveSettings(); }, order));
            EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=0\nVolume=64\n")
                << "order " << int(order) << ", run " << run;
        }
}

// Each changed a different setting: both changes are kept, and the file
// keeps its three lines.
TEST(TwoCopies, DifferentSettingsChangedInBothAreBothKept) {
    for (Order order : kOrders) {
        ScratchDir dir;
        dir.write("settings.dat", "SoundOn=1\nMusicOn=1\nVolume=128\n");
        ASSERT_TRUE(runTwoCopies(
            [] {
                volume = 40;
                saveSettings();
            },
            [] {
                musicOn = false;
                saveSettings();
            },
            order));
        EXPECT_EQ(dir.read("settings.dat"), "SoundOn=1\nMusicOn=0\nVolume=40\n") << int(order);
    }
}

}  // namespace
