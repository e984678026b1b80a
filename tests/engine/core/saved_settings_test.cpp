/*
 * Saves settings through typed keys, then damages files, blocks writing or kills the process, and
 * checks what the next run reads back. Two files matter: the settings file and a spare holding the
 * last good copy, from which a damaged file or value is restored. Quit and Restart on the test
 * engine stand for the end of one run and the start of the next. Some writes happen in the
 * background, so several tests poll the file for a limited time.
 */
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

// The defaults differ from the values the tests store, so a lost value cannot pass for a saved
// one.
const SavedKey<int> kCoins{"coins", -1};
const SavedKey<float> kVolume{"volume", -1};
const SavedKey<std::string> kName{"name", "nobody"};
const SavedKey<int> kCount{"count", 1, {.least = 1, .most = 100}};

class SavedSettingsFile : public testing::Test {
protected:
    // Must stay above the two paths, whose initialisers read its folder.
    TestEngine engine;
    fs::path file = engine.folder.Path() / "saved-settings.json";
    fs::path spare = engine.folder.Path() / "saved-settings.spare.json";

    /// Puts `damage` in place of the count's value, in the file and in as many more as are named.
    void Spoil(const std::string& damage, std::initializer_list<fs::path> files) {
        // The engine is stopped before the files are edited, so it cannot write over the damage
        // before the restart reads it.
        engine.Quit();
        for (const fs::path& path : files) {
            std::string text = ReadFile(path).value();
            // Needs a saved count of exactly 7: the text sought is ten characters long, and if it
            // were absent, replace would throw for a position out of range.
            text.replace(text.find("\"count\": 7"), 10, "\"count\": " + damage);
            ASSERT_FALSE(WriteFileAtomically(path, text));
        }
        engine.Restart();
    }
};

// Each entry is wrong for an int from 1 to 100 in its own way: another type, a number with a
// fraction part even if it is zero, a value just outside the range such as 0 or 101, or one that
// does not fit an int, such as -2147483649, one below the least.
const char* const kDamage[] = {
    "\"7\"",      "[7]",        "{}", "null", "true", "7.0", "0", "101", "-5", "1e300", "99999999999999999999",
    "9999999999", "-2147483649"};

TEST_F(SavedSettingsFile, ValuesKeepTheirTypesAcrossARestartInAPrivateFile) {
    kCoins.Set(7);
    kVolume.Set(1);
    kName.Set("නිමල් \"N\"");
    engine.Restart();
    EXPECT_EQ(kCoins.Get(), 7);
    EXPECT_EQ(kVolume.Get(), 1);
    EXPECT_EQ(kName.Get(), "නිමල් \"N\"");
    // A key of another type under a stored name gets its own default rather than a converted
    // value.
    EXPECT_EQ(SavedKey<int>("name", 3).Get(), 3);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SavedSettingsFile, ADamagedFileIsSetAsideForTheLastGoodCopy) {
    kCoins.Set(7);
    for (const std::string damage : {"", "{\"coins\": 1", "[]"}) {
        engine.Quit();
        // The temporary stream closes at the end of this statement, so the damage is in the file
        // before the restart.
        std::ofstream(file) << damage;
        engine.Restart();
        EXPECT_EQ(kCoins.Get(), 7);
        EXPECT_EQ(ReadFile(file.string() + ".damaged"), damage);
        // Repaired at once, not at the next change.
        for (int waited = 0; waited < 100 && ReadFile(file) != ReadFile(spare); ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        EXPECT_EQ(ReadFile(file), ReadFile(spare));
    }
}

TEST_F(SavedSettingsFile, AValueOfTheWrongTypeOrRangeIsTakenFromTheLastGoodCopy) {
    for (const char* damage : kDamage) {
        SCOPED_TRACE(damage);
        kCount.Set(7);
        kName.Set("Nimal");
        engine.Restart();
        engine.log.Clear();
        Spoil(damage, {file});
        // Read twice on purpose: both reads give the good value, but the log may hold only one
        // message about it.
        EXPECT_EQ(std::pair(kCount.Get(), kCount.Get()), std::pair(7, 7));
        EXPECT_EQ(engine.log.Count("\"count\" cannot be read. The last good copy's value is used."), 1);
        EXPECT_FALSE(kCount.FellBack());
        EXPECT_EQ(kName.Get(), "Nimal");

        engine.log.Clear();
        engine.Restart();
        EXPECT_EQ(kCount.Get(), 7);
        // The first read has also mended the stored value, so the next run finds nothing to
        // report.
        EXPECT_TRUE(engine.log.Problems().empty());
    }
}

TEST_F(SavedSettingsFile, AValueOfTheWrongTypeKeepsItsGoodCopyThroughRunsThatNeverReadIt) {
    kCount.Set(7);
    engine.Restart();
    Spoil("\"7\"", {file});
    for (int run = 0; run < 2; ++run) {
        // Saves another key while the damaged count goes unread. Such a save must not cost the
        // count its last good value, however many runs pass.
        kName.SetAndSave(std::to_string(run));
        engine.Step();
        engine.Restart();
    }
    EXPECT_EQ(kCount.Get(), 7);
    EXPECT_FALSE(kCount.FellBack());
}

TEST_F(SavedSettingsFile, AValueWithoutAGoodCopyFallsBackAndStaysMarkedUntilCleared) {
    for (const char* damage : kDamage) {
        SCOPED_TRACE(damage);
        kCount.Set(7);
        engine.Restart();
        engine.log.Clear();
        Spoil(damage, {file, spare});
        EXPECT_EQ(kCount.Get(), 1);
        EXPECT_TRUE(kCount.FellBack());
        EXPECT_EQ(engine.log.Count("\"count\" cannot be read and has no good copy. It reads as its default."), 1);

        kCount.SetAndSave(3);  // Grown from the default, so still no progress of the player's.
        engine.Restart();
        EXPECT_EQ(kCount.Get(), 3);
        EXPECT_TRUE(kCount.FellBack());
        kCount.ClearFallBack();
        engine.Restart();
        EXPECT_FALSE(kCount.FellBack());
    }
}

TEST_F(SavedSettingsFile, NumbersAreWrittenWithinTheirRange) {
    for (const auto& [written, stored] :
         {std::pair(-5, 1), std::pair(0, 1), std::pair(100, 100), std::pair(101, 100)}) {
        kCount.Set(written);
        // Looks at the stored value itself, since Get could hide an unlimited write by limiting it
        // on reading.
        EXPECT_EQ(std::get<int>(*SavedSettings::Find("count")), stored) << written;
    }
}

void WithAFullDisk(const std::function<void()>& work) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops, to 4 bytes; the hard one stays, so the old limit can be set again
    // afterwards.
    const rlimit full{4, limit.rlim_max};
    // Going past the limit raises SIGXFSZ, which would end the process by default. Ignored, it
    // leaves the write to fail with an error, as on a full disk.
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
        // Quits while the limit still holds, so the last attempt to save fails too.
        engine.Quit();
    });

    EXPECT_EQ(engine.log.Problems(Log::Level::Error).size(), 1u);
    engine.Restart();
    EXPECT_EQ(kCoins.Get(), 7);
}

TEST_F(SavedSettingsFile, WhatAFullDiskHeldBackIsWrittenOnceThereIsRoomWithoutAnotherChange) {
    kCoins.Set(7);
    engine.Restart();
    {
        const FullDisk full(4);
        kCoins.SetAndSave(8);
        engine.Step();
        // Gives the background write time to fail before the block ends and makes room again.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const auto isWritten = [&] { return Contains(ReadFile(file).value_or(""), "\"coins\": 8"); };
    // Waits up to ten seconds without a step or a change, so the write has to be tried again on
    // its own.
    for (int waited = 0; waited < 100 && !isWritten(); ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(isWritten());
    EXPECT_EQ(engine.log.Count("cannot be written"), 1);
}

TEST_F(SavedSettingsFile, TheGoodCopyOutlastsARepairThatAFullDiskDefeats) {
    kCoins.Set(7);
    engine.Quit();
    std::ofstream(file) << "{";
    WithAFullDisk([&] {
        // Finds the damaged file and tries to repair it, which the limit prevents. The good copy
        // must not be given up for a repair that failed.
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
        // Forks only after Quit, because a child gets just the calling thread: background threads
        // of a running engine would be missing in it. The child starts an engine of its own.
        const pid_t game = fork();
        if (game == 0) {
            // Never ends by itself, so the child cannot run on into the rest of the tests; the
            // kill below is its only way out.
            for (engine.Restart();; engine.Step()) {
                kCoins.SetAndSave(kCoins.Get() + 1);
                kName.SetAndSave(std::to_string(kCoins.Get()));
            }
        }
        // Waits from 7 to 70 milliseconds, so that the kills fall at different points of starting
        // and saving.
        std::this_thread::sleep_for(std::chrono::milliseconds(7 * round));
        kill(game, SIGKILL);
        // The child must be gone before its files are read, and is left as no zombie.
        waitpid(game, nullptr, 0);

        engine.Restart();
        EXPECT_GE(kCoins.Get(), before);
        // Both keys change between two steps. A snapshot taken between the two calls would hold a
        // name one behind the coins.
        EXPECT_EQ(kName.Get(), std::to_string(kCoins.Get()));
    }
    EXPECT_TRUE(engine.log.Problems().empty());
}

}  // namespace
}  // namespace busline
