#pragma once

#include "engine/ui/UIElement.h"

namespace engine {

/// An element that takes the touches that begin in its rectangle, one finger at a time. An object has at most one.
/// Points are in world space. Reads the field "Interactable".
class TouchTarget : public UIElement {
public:
    bool IsInteractable() const { return _isInteractable; }
    virtual void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// Otherwise touches pass through it.
    virtual bool TakesTouches() const { return IsEnabled() && _isInteractable; }
    /// Otherwise a scroll area around it takes over a finger that moves.
    virtual bool IsDraggable() const { return false; }

    virtual void OnPress(Vec2 /*point*/) {}
    /// In every later frame of the touch.
    virtual void OnHold(Vec2 /*point*/) {}
    /// It is a tap when the finger was lifted from the target itself.
    virtual void OnRelease(bool /*isTap*/) {}

    void Load(Fields& fields) override;

private:
    bool _isInteractable = true;
};

/// Keeps touches from what lies beneath it, the game included.
class TouchBlocker final : public TouchTarget {};

} // namespace engine
