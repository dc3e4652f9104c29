// Copies of the game saving one file at once, as two copies closed together
// by a logout do: no save fails, and a reader only ever sees a whole version.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// A folder of its own under the system's temporary folder, removed after.
struct Folder {
    fs::path path;
    Folder() {
        std::random_device random;
        path = fs::temp_directory_path() / ("pentavale-saves-" + std::to_string(random()));
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

TEST(SaveFile, SaversAtOnceLeaveOneWholeVersion) {
    Folder folder;
    const fs::path file = folder.path / "settings.dat";
    const std::string path = file.string();
    // What a reader finds: Windows' text mode turns each line feed into two bytes.
    auto asRead = [](std::string text) {
#ifdef _WIN32
        for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.insert(at, "\r");
#endif
        return text;
    };
    const std::string versions[2] = {"SoundOn=1\nMusicOn=1\nVolume=128\n",
                                     "SoundOn=0\nMusicOn=0\nVolume=8\n" + std::string(4000, ' ')};
    const std::string whole[2] = {asRead(versions[0]), asRead(versions[1])};
    ASSERT_EQ(platformSaveFile(path, versions[0]), "");
    constexpr int kRounds = 400;
    std::atomic<bool> saving{true};
    std::vector<std::string> failures[2];
    std::vector<std::string> seen;
    // Windows will not replace a file another program holds open, so the
    // reader looks on only where a file is replaced under its readers.
#ifndef _WIN32
    std::thread reader([&] {
        while (saving) {
            const std::string text = readWhole(file);
            if (text != whole[0] && text != whole[1]) seen.push_back(text);
        }
    });
#endif
    std::thread savers[2];
    for (int s = 0; s < 2; ++s)
        savers[s] = std::thread([&, s] {
            for (int round = 0; round < kRounds; ++round) {
                const std::string why = platformSaveFile(path, versions[s]);
                if (!why.empty()) failures[s].push_back(why);
            }
        });
    for (std::thread& t : savers) t.join();
    saving = false;
#ifndef _WIN32
    reader.join();
#endif

    for (int s = 0; s < 2; ++s)
        EXPECT_TRUE(failures[s].empty()) << "saver " << s << " failed " << failures[s].size() << " times: "
                                         << failures[s].front();
    EXPECT_TRUE(seen.empty()) << seen.size() << " reads saw neither version, first \"" << seen.front() << "\"";
    const std::string last = readWhole(file);
    EXPECT_TRUE(last == whole[0] || last == whole[1]) << last;
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.path)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"settings.dat"}) << "a temporary file was left behind";
}

}  // namespace
