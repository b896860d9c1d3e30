/*
 * Runs a file saver on an in-memory disk that can fail at a chosen step and forget unsynced
 * content, then checks what a later read finds. Writes, syncs and renames share one countdown of
 * steps, while reads and existence checks leave it alone. Whole content ends with a full stop
 * here, which is how a torn file is told from a finished one.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/storage/Disk.h"
#include "engine/storage/SafeFile.h"
#include "support/RecordingLog.h"

namespace engine {

namespace {

/// A disk whose steps start to fail at a chosen one, and that loses what was not synced when its power is cut.
class FailingDisk final : public Disk {
public:
    bool Exists(const std::string& path) override { return Files.contains(path); }

    std::error_code Read(const std::string& path, std::string& content) override {
        content = Files.at(path).Content;
        return {};
    }

    std::error_code Write(const std::string& path, std::string_view content) override {
        // A failed write still leaves the first character behind, so "new." becomes "n", which
        // IsWhole rejects.
        const std::error_code error = Step();
        Files[path] = {std::string(error ? content.substr(0, 1) : content), false};
        return error;
    }

    std::error_code Sync(const std::string& path) override {
        const std::error_code error = Step();
        // A path that names no file, such as a directory, uses up a step but must not gain an
        // entry in Files.
        if (!error && Exists(path))
            Files[path].IsSynced = true;
        return error;
    }

    std::error_code Rename(const std::string& from, const std::string& to) override {
        const std::error_code error = Step();
        // The entry moves together with its IsSynced flag, so renaming a file that was never
        // synced doesn't save its content from a power cut.
        if (!error)
            Files[to] = Files.extract(from).mapped();
        return error;
    }

    void CutPowerAndRestart() {
        for (auto& [path, file] : Files)
            file.Content = file.IsSynced ? file.Content : "";
        StepsLeft = Unlimited;
    }

    struct File {
        std::string Content;
        bool IsSynced = true;
    };

    static constexpr int Unlimited = 1000;
    std::map<std::string, File> Files;
    int StepsLeft = Unlimited;

private:
    std::error_code Step() {
        // The counter keeps falling below zero, so once a step has failed the later ones fail too,
        // until StepsLeft is set again.
        return StepsLeft-- > 0 ? std::error_code{} : std::make_error_code(std::errc::no_space_on_device);
    }
};

bool IsWhole(const std::string& content) {
    return content.ends_with('.');
}

TEST(SafeFile, FindsTheOldOrTheNewContentWhicheverStepOfASaveFails) {
    bool isSaved = false;
    for (int failingStep = 0; !isSaved; ++failingStep) {
        SCOPED_TRACE(failingStep);
        RecordingLog log;
        FailingDisk disk;
        SafeFile file(disk, "data", "save");
        ASSERT_FALSE(file.Write("older."));
        ASSERT_FALSE(file.Write("old."));

        disk.StepsLeft = failingStep;
        isSaved = !file.Write("new.");
        disk.CutPowerAndRestart();

        const auto found = SafeFile(disk, "data", "save").Read(IsWhole, log);
        // A save that reported success must be found. One that reported an error may still have
        // put "new." in place, so either content is accepted.
        EXPECT_TRUE(found == "new." || (!isSaved && found == "old."));
        EXPECT_TRUE(log.Lines.empty()) << "the file itself stays whole";
    }
}

TEST(SafeFile, SetsADamagedFileAsideAndUsesTheLastGoodOne) {
    RecordingLog log;
    FailingDisk disk;
    disk.Files = {{"data/save", {"cut sh"}}, {"data/save.bak", {"good."}}, {"data/save.damaged-1", {"earlier"}}};
    SafeFile file(disk, "data", "save");

    EXPECT_EQ(file.Read(IsWhole, log), "good.");
    ASSERT_FALSE(file.Write("new."));

    EXPECT_EQ(log.Count("data/save is damaged"), 1);
    EXPECT_EQ(disk.Files["data/save.damaged-1"].Content, "earlier");
    EXPECT_EQ(disk.Files["data/save.damaged-2"].Content, "cut sh");
    EXPECT_EQ(disk.Files["data/save.bak"].Content, "good.");
}

TEST(SafeFile, NeverOverwritesADamagedFileThatCouldNotBeSetAsideAtFirst) {
    RecordingLog log;
    FailingDisk disk;
    disk.Files = {{"data/save", {"cut sh"}}};
    // With no step left, the damaged file can't be moved while it is read. The same SafeFile must
    // move it before the later write, or "cut sh" would be lost.
    disk.StepsLeft = 0;
    SafeFile file(disk, "data", "save");
    EXPECT_EQ(file.Read(IsWhole, log), std::nullopt);

    disk.StepsLeft = FailingDisk::Unlimited;
    ASSERT_FALSE(file.Write("new."));

    EXPECT_EQ(disk.Files["data/save.damaged-1"].Content, "cut sh");
}

} // namespace

} // namespace engine
