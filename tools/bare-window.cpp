/*
 * Measures the base cost of a frame by running a real window that is cleared and presented,
 * nothing more. Command-line flags fill the window options, then the loop waits, polls events, and
 * draws until polling reports the end. Results go to standard output as JSON lines.
 */
#include <chrono>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/host/EventPump.h"
#include "engine/host/FrameLimiter.h"
#include "engine/host/ProgramMain.h"
#include "engine/host/WindowFlags.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/GlDevice.h"

namespace {

constexpr int ExitCannotRun = 1;
constexpr int ExitBadInput = 2;
constexpr engine::Color Background{0.1f, 0.1f, 0.1f, 1};

/// Clears the picture and shows it; returns the milliseconds that took.
double ShowCleared(engine::Window& window, engine::DrawList& picture) {
    // The time covers recording, drawing and presenting, so a wait inside Present counts too.
    const auto start = std::chrono::steady_clock::now();
    picture.Reset(engine::Vec2(window.PixelSize()));
    picture.Clear(Background);
    window.Device().Draw(picture, {0, 0});
    window.Present();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The game's window, context, event loop and pace, with nothing to draw.
void Run(const engine::WindowOptions& options) {
    engine::Window window(options);
    engine::Input input;
    engine::EventPump events(window, input, engine::Vec2(window.PixelSize()));
    engine::FrameLimiter limiter;
    engine::DrawList picture;
    int frames = 0;
    double drawMs = 0;
    // Waiting stands in the loop header, so the `continue` for a minimised window still passes
    // through the limiter.
    for (limiter.Wait(); events.Poll(); limiter.Wait()) {
        input.BeginFrame();
        // Skipped frames are neither timed nor counted, which keeps the mean to frames that were
        // shown.
        if (events.IsMinimized())
            continue;
        drawMs += ShowCleared(window, picture);
        // Flushed by endl, so a program that reads the output learns of the first frame while the
        // window is still open.
        if (++frames == 1)
            std::cout << R"({"shown":true})" << std::endl;
    }
    // Doubled braces print as single ones. Without a shown frame the mean is 0, which avoids
    // dividing by zero.
    std::cout << fmt::format(R"({{"frames":{},"drawMsMean":{:.3f}}})", frames, frames > 0 ? drawMs / frames : 0)
              << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("A window that only clears, at the game's pace: what a frame costs before anything is drawn. It "
                 "prints a line when the first frame is shown, and the frames and their drawing time when it ends.",
                 "bare-window");
    engine::WindowOptions window{.Title = "Bare window"};
    engine::AddWindowFlags(app, window);

    return engine::RunProgram(
        app, argc, argv, [&] { Run(window); }, ExitBadInput,
        [](const std::exception& error) {
            // An invalid argument gives 2, as bad input does; other exceptions give 1.
            return dynamic_cast<const std::invalid_argument*>(&error) != nullptr ? ExitBadInput : ExitCannotRun;
        });
}
