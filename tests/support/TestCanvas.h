#pragma once

#include "engine/binding/DataContext.h"
#include "support/TestEngine.h"

/// A test engine with a canvas of 1280 by 720. Places are canvas units from its centre.
class TestCanvas : public TestEngine {
public:
    TestCanvas();

    /// Puts an object on the canvas, binds it to `context` if one is given, and runs a frame.
    engine::SceneObject& Show(std::string_view json, engine::DataContext* context = nullptr);

    // Each of these three takes one frame.
    void Down(engine::Vec2 place);
    void Move(engine::Vec2 place);
    void Up();

    void Tap(engine::Vec2 place);
    /// Presses and moves in even steps, without lifting the finger.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);

    engine::SceneObject& Canvas;
};
