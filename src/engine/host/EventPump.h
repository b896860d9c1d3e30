#pragma once

#include "engine/base/Math.h"

union SDL_Event;

namespace engine {

class Input;
class Window;

/// Hands the window's events to the game: touches and the left mouse button as fingers, Escape as the back key.
class EventPump final {
public:
    EventPump(const Window& window, Input& input, Vec2 screenSize);

    /// False once the window was closed or the process was asked to end.
    bool Poll();
    bool IsMinimized() const { return _isMinimized; }

private:
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    Vec2 MousePosition(int x, int y) const;

    const Window& _window;
    Input& _input;
    Vec2 _screenSize;
    bool _isMinimized = false;
};

} // namespace engine
