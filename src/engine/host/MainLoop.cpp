#include "engine/host/MainLoop.h"

#include "engine/Engine.h"
#include "engine/host/EventPump.h"
#include "engine/host/FrameLimiter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine {

void RunMainLoop(Engine& engine, Window& window) {
    EventPump events(window, engine.Input(), engine.Device().ScreenSize);
    FrameLimiter limiter;
    const std::function<void()> draw = [&] {
        engine.Renderer().Draw(window);
        window.Present();
    };
    // Events are read after the wait, so that a frame sees the finger where it is now.
    for (float seconds = limiter.Wait(); events.Poll() && !engine.IsQuitRequested(); seconds = limiter.Wait()) {
        if (!events.IsMinimized())
            engine.RunFrame(seconds, draw);
    }
}

} // namespace engine
