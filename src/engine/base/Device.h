#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

/// What the game is told about the device it runs on.
struct Device {
    static constexpr float ScreenHeight = 720;

    /// In screen units, with the origin at the bottom left. Fixed for the life of a game, whatever the window does.
    Vec2 ScreenSize{1280, ScreenHeight};
    /// As on a phone whose screen is 2.7 inches high.
    float ScreenUnitsPerInch = 265;
    bool IsMobile = true;
    bool IsAndroid = true;
    /// The code of the language that the device speaks; see `SystemLanguage`.
    std::string Language = "en";

    float Aspect() const { return ScreenSize.x / ScreenSize.y; }

    /// The screen for a window of the given size: its shape, kept between 4:3 and 21:9.
    static Device ForWindow(int width, int height) {
        const float aspect = std::clamp(static_cast<float>(width) / static_cast<float>(height), 4.0f / 3, 21.0f / 9);
        return {.ScreenSize = {std::round(ScreenHeight * aspect), ScreenHeight}};
    }
};

} // namespace engine
