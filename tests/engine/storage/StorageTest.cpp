/*
 * Exercises the stored preferences against real files in a temporary directory, with a second
 * thread doing the writing. Values reach the disk either after a Commit, which the tests wait for
 * by polling, or when a Storage is destroyed. Many tests therefore create a Storage just for one
 * statement, and the next one reads what it left behind.
 */
#include <chrono>
#include <climits>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "engine/data/TemporaryDirectory.h"
#include "engine/storage/Storage.h"
#include "support/RecordingLog.h"

namespace engine {

namespace {

using namespace std::chrono_literals;

/// Polls for what the writing thread does; the limit is generous, for a busy machine.
bool Eventually(const std::function<bool()>& condition) {
    // Waits for about 10 seconds at most, 1000 times 10 ms. The condition is evaluated once more
    // after it has held, so it must stay true and bear being repeated.
    for (int attempt = 0; attempt < 1000 && !condition(); ++attempt)
        std::this_thread::sleep_for(10ms);
    return condition();
}

class StorageTest : public testing::Test {
protected:
    std::string Stored() {
        std::string content;
        Disk.Read(File, content);
        return content;
    }

    TemporaryDirectory Parent;
    // Members are initialised in the order of their declaration, so Parent must come before
    // Directory, and Directory before File.
    std::string Directory = Parent.Path() + "/data";
    std::string File = Directory + "/preferences.json";
    RecordingLog Log;
    LocalDisk Disk;
};

TEST_F(StorageTest, KeepsValuesOfEveryTypeForTheNextStart) {
    {
        // The scope ends this Storage before the next one opens. That writes the values and also
        // releases the directory, which two Storage objects can't use at once.
        Storage storage(Directory, Log);
        storage.Preferences().SetInt("count", -7);
        storage.Preferences().SetFloat("volume", 0.3f);
        storage.Preferences().SetString("name", "\"Ёж\"\n");
    }
    Storage storage(Directory, Log);
    EXPECT_EQ(storage.Preferences().GetInt("count"), -7);
    EXPECT_EQ(storage.Preferences().GetFloat("volume"), 0.3f);
    EXPECT_EQ(storage.Preferences().GetString("name"), "\"Ёж\"\n");
    EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(StorageTest, WritesWholeFramesWhileTheGameRuns) {
    Storage storage(Directory, Log);
    storage.Preferences().SetInt("paid", 1);
    storage.Preferences().SetInt("owned", 1);
    storage.Commit();
    // This change comes after the Commit, so the file must still show 1 for "paid", together with
    // the "owned" of the same frame.
    storage.Preferences().SetInt("paid", 2);

    ASSERT_TRUE(Eventually([&] { return Disk.Exists(File); }));
    EXPECT_EQ(Stored(), "{\n  \"owned\": 1,\n  \"paid\": 1\n}\n");
}

TEST_F(StorageTest, FallsBackToTheSaveBeforeAFileThatIsCutShortOrGarbage) {
    for (const std::string& damage :
         {std::string("{\"count\": 2"), std::string("\xff\0\x01", 3), std::string(), std::string("[1]")}) {
        // Each temporary Storage saves as it is destroyed, so 2 ends up in the file and 1 in the
        // copy before it. Damaging the file must then bring back 1. The last kind of damage is
        // valid JSON, but not an object.
        for (const int count : {1, 2})
            Storage(Directory, Log).Preferences().SetInt("count", count);
        Disk.Write(File, damage);
        EXPECT_EQ(Storage(Directory, Log).Preferences().GetInt("count"), 1);
    }
    EXPECT_EQ(Log.Count("has been set aside"), 4);
}

TEST_F(StorageTest, KeepsNoCopyOfErasedValuesForALostFileToFallBackTo) {
    for (const int count : {1, 2})
        Storage(Directory, Log).Preferences().SetInt("count", count);
    Storage(Directory, Log).EraseAll();
    // If the erasing had left a backup with a count, this damaged file would make the next start
    // fall back to it.
    Disk.Write(File, "garbage");
    EXPECT_FALSE(Storage(Directory, Log).Preferences().HasKey("count"));
}

TEST_F(StorageTest, AnInvalidValueCostsOnlyItself) {
    Preferences preferences;
    ASSERT_TRUE(preferences.LoadText(R"({"huge": 99999999999, "vast": 1e30, "text": "7", "list": [1], "good": 5})"));
    // Numbers beyond the range of int are clamped, while a value of the wrong type, such as the
    // text "7", yields the caller's default.
    EXPECT_EQ(preferences.GetInt("huge"), INT_MAX);
    EXPECT_EQ(preferences.GetInt("vast"), INT_MAX);
    EXPECT_EQ(preferences.GetInt("text", 3), 3);
    EXPECT_EQ(preferences.GetString("list", "none"), "none");
    EXPECT_EQ(preferences.GetInt("good"), 5);
}

TEST_F(StorageTest, ReportsAFailingDiskOnceAndSavesWhenItRecovers) {
    Storage(Directory, Log).Preferences().SetInt("count", 1);
    const std::string oldContent = Stored();
    // A directory with the name of the temporary file keeps the save from creating that file.
    std::filesystem::create_directory(File + ".tmp"); // Unlike permissions, this also stops root.

    Storage storage(Directory, Log);
    storage.Preferences().SetInt("count", 2);
    ASSERT_TRUE(Eventually([&] {
        storage.Commit();
        return !Log.Lines.empty();
    }));
    EXPECT_EQ(Stored(), oldContent);

    std::filesystem::remove(File + ".tmp");
    // No further Commit is made before this wait, so the save must go through without a new
    // request from the game.
    EXPECT_TRUE(Eventually([&] { return Stored() != oldContent; }));
    storage.Commit();
    // The polling above commits at least twice while the disk fails, yet a single line is logged.
    EXPECT_EQ(Log.Count("cannot be saved"), 1);
}

TEST_F(StorageTest, RefusesASecondGameWhileTheFirstRuns) {
    {
        const Storage first(Directory, Log);
        EXPECT_THROW(Storage(Directory, Log), DirectoryInUseError);
    }
    EXPECT_NO_THROW(Storage(Directory, Log));
}

} // namespace

} // namespace engine
