#pragma once

#include "engine/Engine.h"
#include "engine/data/TemporaryDirectory.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"

/// An engine on the real assets with an empty scene, no window and a data directory of its own.
class TestEngine : public LogCapture {
public:
    explicit TestEngine(engine::Engine::Installer installer = [](engine::Container&) {});

    /// Makes an object from JSON in the format of a template.
    engine::SceneObject& Make(std::string_view json, engine::SceneObject* parent = nullptr);
    void RunFrames(int count);
    void RunSeconds(float seconds);

    engine::TemporaryDirectory DataDirectory;
    engine::Engine Engine;
};
