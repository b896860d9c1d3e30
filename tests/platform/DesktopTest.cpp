#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "engine/container/Container.h"
#include "engine/storage/LocalDisk.h"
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
    const std::string path = directory.Path() + "/new/lines";
    for (int start = 0, number = 1000; start < 10; ++start) {
        BoundedLineFile file(path, 200);
        for (int line = 0; line < 7 * start; ++line)
            file.Append(std::to_string(++number));
    }
    const std::string content = ReadFile(path);
    EXPECT_LE(content.size(), 200u);
    EXPECT_GE(content.size(), 95u);
    EXPECT_EQ(content.find('\n'), 4u);
    EXPECT_TRUE(content.ends_with("1314\n1315\n"));
}

/// The search path holds nothing but what the test puts there, so no browser starts.
class SystemUrlOpenerTest : public testing::Test {
protected:
    SystemUrlOpenerTest() { setenv("PATH", Test.DataDirectory.Path().c_str(), 1); }
    ~SystemUrlOpenerTest() override { setenv("PATH", SearchPath.c_str(), 1); }

    const std::string SearchPath = std::getenv("PATH");
    TestEngine Test{[](engine::Container& container) { container.BindSingle<Replies>(); }};
    SystemUrlOpener Opener{Test.Engine.Container().Resolve<Replies>(), Test.Engine.Log()};
};

TEST_F(SystemUrlOpenerTest, PassesTheAddressUntouchedAndWarnsOfAnOpenerThatIsMissingOrFails) {
    const std::string address = "https://example.org/?a=$(exit) b;c";
    Opener.Open(address);
    EXPECT_EQ(Test.Logged("[warning] Cannot open").size(), 1u);

    const std::string program = Test.DataDirectory.Path() + "/xdg-open";
    engine::LocalDisk().Write(program, "#!/bin/sh\nprintf %s \"$1\" > \"$0.seen\"\nexit 4\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    Opener.Open(address);
    for (int frame = 0; frame < 1000 && Test.Logged("no application took it").empty(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Test.RunFrames(1);
    }
    EXPECT_EQ(Test.Logged("no application took it").size(), 1u);
    EXPECT_EQ(ReadFile(program + ".seen"), address);
}

} // namespace
} // namespace platform
