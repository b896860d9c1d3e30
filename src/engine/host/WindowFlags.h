#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "engine/host/WindowSize.h"
#include "engine/render/Window.h"

namespace engine {

/// The command-line flags that shape a program's window: `--size WxH` and `--fullscreen`.
inline void AddWindowFlags(CLI::App& app, WindowOptions& window) {
    app.add_option_function<std::string>(
           "--size", [&window](const std::string& size) { window.Size = ParseWindowSize(size); },
           "Size of the window in pixels (default: 1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", window.Fullscreen, "Fill the whole screen");
}

} // namespace engine
