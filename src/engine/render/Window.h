#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

namespace engine {

class GlDevice;
struct Raster;

struct WindowOptions {
    std::string Title;
    glm::ivec2 Size{1280, 720};
    bool Fullscreen = false;
    bool Offscreen = false; ///< draws without a display
};

/// The part of a window that shows the game, in pixels.
struct Viewport {
    glm::ivec2 Offset;
    glm::ivec2 Size;
};

/// A window with an OpenGL ES 2 context. The game's screen is scaled to fit it and letterboxed.
class Window final {
public:
    /// Throws `std::runtime_error` with a message for the player when there is no display or no OpenGL.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Takes a picture file. One that cannot be read leaves the icon as it is.
    void SetIcon(const std::string& path);

    /// In pixels, which on a dense display are more than the window's points.
    glm::ivec2 PixelSize() const;
    Viewport ViewportFor(Vec2 screenSize) const;
    /// Turns a fraction of the window, from its top left, into screen units from the screen's bottom left.
    Vec2 ToScreen(Vec2 fraction, Vec2 screenSize) const;
    /// Turns a mouse position into a fraction of the window.
    Vec2 ToFraction(Vec2 points) const;

    /// Shows what was drawn, without waiting for the display. Offscreen it waits until the picture is finished.
    void Present();
    /// What was drawn and not yet presented, bars included.
    Raster ReadPixels();
    /// Writes `ReadPixels` to a file, or throws `std::runtime_error`.
    void SavePng(const std::string& path);

    /// Makes this window's context the current one.
    GlDevice& Device();

private:
    struct Native;

    std::unique_ptr<Native> _native;
    std::unique_ptr<GlDevice> _device;
    bool _isOffscreen;
};

} // namespace engine
