#include <gtest/gtest.h>

#include "core/installers/CoreInstaller.h"
#include "core/installers/components/GameComponents.h"
#include "core/state/CoreStateData.h"
#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/data/Directories.h"
#include "engine/data/TemporaryDirectory.h"

namespace game {

namespace {

TEST(CoreInstaller, StartsTheGameFromTheShippedAssets) {
    const engine::TemporaryDirectory dataDirectory;
    std::vector<std::string> lines;
    engine::Engine engine({.AssetsDirectory = engine::FindAssetsDirectory(),
                           .DataDirectory = dataDirectory.Path(),
                           .LogSink = [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); }});
    RegisterGameComponents(engine.Components());
    engine.Start("scene/main", CoreInstaller::Install);

    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "CoreInstaller->Construct");
    EXPECT_EQ(lines[1], "CoreInstaller->InstallBindings");
    EXPECT_EQ(lines[2], "Version: " + engine.Container().Resolve<CoreStateData>().TextGameVersion);
    EXPECT_EQ(engine.Log().ErrorCount(), 0);
}

} // namespace

} // namespace game
