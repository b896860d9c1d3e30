/*
 * Drives a canvas in a running test engine with one simulated finger, handing control back after
 * the frames that deliver each input.
 */
#include "support/TestCanvas.h"

#include "engine/binding/ContextHolder.h"
#include "engine/input/Input.h"

namespace {

constexpr int Finger = 0;

} // namespace

// The engine base is already running here, so `Make` can build the camera and canvas before the
// reference is bound.
TestCanvas::TestCanvas()
    : Canvas(*Make(R"({"Camera": {}, "children": {"Canvas": {"Canvas": {}, "ContextHolder": {}}}})").Find("Canvas")) {}

engine::SceneObject& TestCanvas::Show(std::string_view json, engine::DataContext* context) {
    engine::SceneObject& object = Make(json, &Canvas);
    // The context is set before the frame runs, so that the frame already sees the bound data.
    if (context)
        Canvas.RequireComponent<engine::ContextHolder>().SetContext(*context);
    RunFrames(1);
    return object;
}

void TestCanvas::Down(engine::Vec2 place) {
    // Moves the origin from the centre to the corner: on a 1280 by 720 screen, (-100, 50) becomes
    // (540, 410).
    Engine.Input().FingerDown(Finger, place + Engine.Device().ScreenSize * 0.5f);
    RunFrames(1);
}

void TestCanvas::Move(engine::Vec2 place) {
    Engine.Input().FingerMove(Finger, place + Engine.Device().ScreenSize * 0.5f);
    RunFrames(1);
}

void TestCanvas::Up() {
    Engine.Input().FingerUp(Finger);
    RunFrames(1);
}

void TestCanvas::Tap(engine::Vec2 place) {
    Down(place);
    Up();
}

// With `frames` at 4, a drag from x 0 to 100 visits 25, 50, 75 and 100. The press takes a frame of
// its own, so five frames run.
void TestCanvas::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    Down(from);
    for (int frame = 1; frame <= frames; ++frame)
        Move(engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
}
