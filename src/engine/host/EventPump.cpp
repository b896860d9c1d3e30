/*
 * Drains SDL's event queue and turns it into finger and back-key calls on the input. Mouse and
 * touch share those calls: both positions are mapped to the given screen size, and the ids keep
 * the two apart. Window events refresh the minimised flag on the way, so it is current once a poll
 * returns true.
 */
#include "engine/host/EventPump.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

constexpr int MouseFinger = 0;

// The low 24 bits always fit an int, and the offset keeps touch ids clear of the mouse: finger 0
// becomes 1, finger 5 becomes 6.
int FingerOf(const SDL_TouchFingerEvent& event) {
    return MouseFinger + 1 + static_cast<int>(event.fingerId & 0xffffff);
}

} // namespace

EventPump::EventPump(const Window& window, Input& input, Vec2 screenSize)
    : _window(window), _input(input), _screenSize(screenSize) {
    // Either kind of event would otherwise arrive a second time, disguised as the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

bool EventPump::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        // A held key sends repeats, which must not count as further presses.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            _input.PressBack();
        if (event.type == SDL_WINDOWEVENT)
            HandleWindow(event);
        HandleMouse(event);
        HandleFinger(event);
    }
    return true;
}

void EventPump::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT)
        _input.FingerDown(MouseFinger, MousePosition(event.button.x, event.button.y));
    else if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK))
        _input.FingerMove(MouseFinger, MousePosition(event.motion.x, event.motion.y));
    else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        _input.FingerUp(MouseFinger);
}

void EventPump::HandleFinger(const SDL_Event& event) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP)
        return;
    // A touch pad reports fingers too, but they move the pointer.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // SDL gives touches as fractions of the window, so unlike mouse positions they need no
    // conversion from window coordinates first.
    const Vec2 position = _window.ToScreen({event.tfinger.x, event.tfinger.y}, _screenSize);
    if (event.type == SDL_FINGERDOWN)
        _input.FingerDown(FingerOf(event.tfinger), position);
    else if (event.type == SDL_FINGERMOTION)
        _input.FingerMove(FingerOf(event.tfinger), position);
    else
        _input.FingerUp(FingerOf(event.tfinger));
}

void EventPump::HandleWindow(const SDL_Event& event) {
    // Once focus is lost the release may go to another window, which would leave the finger down.
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        _input.CancelFingers();
    // A null window leaves the flag as it was.
    if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID))
        _isMinimized = SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
}

Vec2 EventPump::MousePosition(int x, int y) const {
    return _window.ToScreen(_window.ToFraction(Vec2(x, y)), _screenSize);
}

} // namespace engine
