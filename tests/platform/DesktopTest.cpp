#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "engine/container/Container.h"
#include "engine/storage/LocalDisk.h"
#include "platform/AlertDialogs.h"
#include "platform/desktop/Replies.h"
#include "platform/desktop/SystemUrlOpener.h"
#include "platform/desktop/analytics/BoundedLineFile.h"
#include "support/TestEngine.h"

namespace platform {
namespace {

std::string ReadFile(const std::string& path) {
    std::string content;
    engine::LocalDisk().Read(path, content);
    return content;
}

TEST(BoundedLineFileTest, KeepsTheNewestWholeLinesWithinItsLimit) {
    const engine::TemporaryDirectory directory;
    // The folder "new" does not exist yet, so the file has to create it.
    const std::string path = directory.Path() + "/new/lines";
    // Ten openings append 7 * (0 + 1 + ... + 9) = 315 lines, numbered 1001 to 1315. At 5 bytes
    // each that is 1575 bytes, far over the limit of 200, so old lines must go.
    for (int start = 0, number = 1000; start < 10; ++start) {
        BoundedLineFile file(path, 200);
        for (int line = 0; line < 7 * start; ++line)
            file.Append(std::to_string(++number));
    }
    const std::string content = ReadFile(path);
    EXPECT_LE(content.size(), 200u);
    // The lower bound shows that trimming keeps a good part of the lines.
    EXPECT_GE(content.size(), 95u);
    // The first line is a whole four-digit number, not the tail of one cut in half.
    EXPECT_EQ(content.find('\n'), 4u);
    EXPECT_TRUE(content.ends_with("1314\n1315\n"));
}

/// Keeps the alerts that it is asked to show.
class ShownAlerts final : public AlertDialogs {
public:
    void Show(const Alert& alert, std::function<void(AlertButton)>) override { Alerts.push_back(alert); }

    std::vector<Alert> Alerts;
};

/// The search path holds nothing but what the test puts there, so no browser starts.
class SystemUrlOpenerTest : public testing::Test {
protected:
    SystemUrlOpenerTest() { setenv("PATH", Test.DataDirectory.Path().c_str(), 1); }
    // The environment belongs to the whole process, so later tests need the old path back.
    ~SystemUrlOpenerTest() override { setenv("PATH", SearchPath.c_str(), 1); }

    const std::string SearchPath = std::getenv("PATH");
    TestEngine Test{[](engine::Container& container) { container.BindSingle<Replies>(); }};
    ShownAlerts Dialogs;
    // Declared last because it refers to the members above, which must exist before it and outlive
    // it.
    SystemUrlOpener Opener{Test.Engine.Container().Resolve<Replies>(), Dialogs, Test.Engine.Texts(), Test.Engine.Log()};
};

TEST_F(SystemUrlOpenerTest, PassesTheAddressUntouchedAndTellsOfAnOpenerThatIsMissingOrFails) {
    // The address holds characters that a shell would act on, and they must arrive unchanged.
    const std::string address = "https://example.org/?a=$(exit) b;c";
    Opener.Open(address);
    EXPECT_EQ(Test.Logged("[warning] Cannot open").size(), 1u);
    ASSERT_EQ(Dialogs.Alerts.size(), 1u);
    EXPECT_NE(Dialogs.Alerts[0].Message.find(address), std::string::npos) << "the player can copy it";

    const std::string program = Test.DataDirectory.Path() + "/xdg-open";
    // Writes its first argument to a file beside itself, then reports failure with exit code 4.
    engine::LocalDisk().Write(program, "#!/bin/sh\nprintf %s \"$1\" > \"$0.seen\"\nexit 4\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    Opener.Open(address);
    // The program runs in real time, so this waits up to 1000 * 10 ms = 10 seconds and runs frames
    // in which its result can arrive.
    for (int frame = 0; frame < 1000 && Test.Logged("no application took it").empty(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Test.RunFrames(1);
    }
    EXPECT_EQ(Test.Logged("no application took it").size(), 1u);
    EXPECT_EQ(Dialogs.Alerts.size(), 2u);
    EXPECT_EQ(ReadFile(program + ".seen"), address);
}

} // namespace
} // namespace platform
