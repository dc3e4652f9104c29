// Two copies of the game saving the same files: the game's own save code
// run in two processes that both read the files at start-up, then save in
// either order or at once. Whatever the order, nothing either made is lost.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "harness.h"
#include "rules/generator.h"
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

// Rooms cleared in both: each best kept with its own hints, the best
// without hints kept apart, and the rooms of the day cleared in either.
TEST(TwoCopies, RoomsClearedInBothKeepBothBests) {
    // The rooms of 2027-01-03 and of the day before, cleared on their days.
    const long today = 20821;
    const std::string todays = dayCode(int64_t(today) * 86400), yesterdays = dayCode(int64_t(today - 1) * 86400);
    const std::string todaysLines =
        "Best" + todays + "=00:01:30\nHints" + todays + "=0\nNoHints" + todays + "=00:01:30\n";
    const std::string yesterdaysLines = "Best" + yesterdays + "=00:01:20\nHints" + yesterdays + "=1\n";
    struct Case {
        const char* name;
        std::string before;
        std::function<void()> a, b;
        std::string after;
    };
    const std::string head = "Pentavale progress\nFurthest=3\n";
    const Case cases[] = {
        {"a campaign room and a code's", head + "Best4=00:05:00\nEnd\n", [] { keepRoomCleared(4, 61, 1); },
         [] { keepCodeCleared("LUNARS", 125, 0); },
         "Pentavale progress\nFurthest=4\nBest4=00:01:01\nHints4=1\nBestLUNARS=00:02:05\nHintsLUNARS=0\n"
         "NoHintsLUNARS=00:02:05\nEnd\n"},
        {"one room faster with hints, slower without", head + "End\n", [] { keepRoomCleared(4, 58, 3); },
         [] { keepRoomCleared(4, 100, 0); },
         "Pentavale progress\nFurthest=4\nBest4=00:00:58\nHints4=3\nNoHints4=00:01:40\nEnd\n"},
        {"one code as fast, with and without hints", head + "BestLUNARS=00:03:00\nEnd\n",
         [] { keepCodeCleared("LUNARS", 50, 2); }, [] { keepCodeCleared("LUNARS", 50, 0); },
         head + "BestLUNARS=00:00:50\nHintsLUNARS=0\nNoHintsLUNARS=00:00:50\nEnd\n"},
        {"today's room and yesterday's, both days kept", head + "Streak2027-01-01=1\nEnd\n",
         [&] { keepCodeCleared(todays, 90, 0, today); }, [&] { keepCodeCleared(yesterdays, 80, 1, today - 1); },
         head + (todays < yesterdays ? todaysLines + yesterdaysLines : yesterdaysLines + todaysLines) +
             "Streak2027-01-01=3\nEnd\n"},
    };
    for (const Case& c : cases)
        for (Order order : kOrders)
            for (int run = 0; run < kRuns; ++run) {
                ScratchDir dir;
                dir.write("progress.dat", c.before);
                ASSERT_TRUE(runTwoCopies(c.a, c.b, order));
                EXPECT_EQ(dir.read("progress.dat"), c.after) << c.name << ", order " << int(order) << ", run " << run;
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
