/*
 * Starts an engine on the empty scene and steps it by fixed time, so tests advance it frame by
 * frame.
 */
#include "support/TestEngine.h"

#include "engine/base/Clock.h"
#include "engine/data/Assets.h"
#include "engine/data/Directories.h"

// The log base and `DataDirectory` are built before `Engine`, which takes the sink and the path in
// its own construction.
TestEngine::TestEngine(engine::Engine::Installer installer)
    : Engine({.AssetsDirectory = engine::FindAssetsDirectory(),
              .DataDirectory = DataDirectory.Path(),
              .LogSink = Sink()}) {
    Engine.Start("scene/empty", std::move(installer));
}

engine::SceneObject& TestEngine::Make(std::string_view json, engine::SceneObject* parent) {
    return Engine.Scene().Instantiate({&Engine.Assets().Parse(json, "test")}, "Test", parent);
}

void TestEngine::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Engine.RunFrame(engine::Clock::FixedDeltaTime);
}

// Rounds to the nearest whole frame, since truncating could lose one to float error.
void TestEngine::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / engine::Clock::FixedDeltaTime)));
}
