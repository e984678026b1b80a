#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/files.h"
#include "support/full_disk.h"
#include "support/test_engine.h"

namespace busline {
namespace {

namespace fs = std::filesystem;

const SavedKey<int> kCoins{"coins", -1};
const SavedKey<float> kVolume{"volume", -1};
const SavedKey<std::string> kName{"name", "nobody"};

class SavedSettingsFile : public testing::Test {
protected:
    TestEngine engine;
    fs::path file = engine.folder.Path() / "saved-settings.json";
};

TEST_F(SavedSettingsFile, ValuesKeepTheirTypesAcrossARestartInAPrivateFile) {
    kCoins.Set(7);
    kVolume.Set(1);
    kName.Set("නිමල් \"N\"");
    engine.Restart();
    EXPECT_EQ(kCoins.Get(), 7);
    EXPECT_EQ(kVolume.Get(), 1);
    EXPECT_EQ(kName.Get(), "නිමල් \"N\"");
    EXPECT_EQ(SavedKey<int>("name", 3).Get(), 3);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SavedSettingsFile, ADamagedFileIsSetAsideForTheLastGoodCopy) {
    kCoins.Set(7);
    for (const std::string damage : {"", "{\"coins\": 1", "[]"}) {
        engine.Quit();
        std::ofstream(file) << damage;
        engine.Restart();
        EXPECT_EQ(kCoins.Get(), 7);
        EXPECT_EQ(ReadFile(file.string() + ".damaged"), damage);
    }
}

void WithAFullDisk(const std::function<void()>& work) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{4, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    work();
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(SavedSettingsFile, AFullDiskKeepsTheOldFile) {
    kCoins.Set(7);
    engine.Restart();
    WithAFullDisk([&] {
        kCoins.SetAndSave(8);
        engine.Quit();
    });

    EXPECT_EQ(engine.log.Problems(Log::Level::Error).size(), 1u);
    engine.Restart();
    EXPECT_EQ(kCoins.Get(), 7);
}

TEST_F(SavedSettingsFile, TheGoodCopyOutlastsARepairThatAFullDiskDefeats) {
    kCoins.Set(7);
    engine.Quit();
    std::ofstream(file) << "{";
    WithAFullDisk([&] {
        engine.Restart();
        engine.Quit();
    });

    engine.Restart();
    EXPECT_EQ(kCoins.Get(), 7);
}

TEST_F(SavedSettingsFile, AKillInTheMiddleOfSavingLeavesAWholeSnapshot) {
    kCoins.Set(0);
    kName.Set("0");
    for (int round = 1; round <= 10; ++round) {
        const int before = kCoins.Get();
        engine.Quit();
        const pid_t game = fork();
        if (game == 0) {
            for (engine.Restart();; engine.Step()) {
                kCoins.SetAndSave(kCoins.Get() + 1);
                kName.SetAndSave(std::to_string(kCoins.Get()));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(7 * round));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        engine.Restart();
        EXPECT_GE(kCoins.Get(), before);
        EXPECT_EQ(kName.Get(), std::to_string(kCoins.Get()));
    }
    EXPECT_TRUE(engine.log.Problems().empty());
}

}  // namespace
}  // namespace busline
