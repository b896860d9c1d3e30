#pragma once

#include <string>

#include "engine/audio/SoundCue.h"
#include "engine/binding/ContextScope.h"
#include "engine/ui/controls/TouchTarget.h"

namespace engine {

class Sprite;

/// Invokes the "Command" of its context, with the "Argument" if any, when it is tapped, and plays its "Sound". While
/// pressed it is drawn, with all below it, at "PressedScale" and in "PressedTint"; its transform stays free for
/// animations. While it is not interactable it still stops touches, and its image shows the "DisabledSprite".
class Button final : public TouchTarget, public ContextUser {
public:
    std::string CommandName() const;
    std::string ArgumentText() const;
    std::string Caption() const;

    Color Tint() const { return Lerp(Color{}, _pressedTint, Depth()); }
    /// Scales the world about the button's centre.
    Mat4 Distortion() const;

    Event<> Clicked;

    void Load(Fields& fields) override;
    void Bind(const ContextScope& scope) override;
    void SetInteractable(bool isInteractable) override;
    bool TakesTouches() const override { return IsEnabled(); }
    void OnPress(Vec2 point) override { OnHold(point); }
    void OnHold(Vec2 point) override;
    void OnRelease(bool isTap) override;

private:
    /// 1 while it is pressed; afterwards it springs back through 0.
    float Depth() const;
    void SetPressed(bool isPressed);

    std::optional<DataNode> _command;
    std::optional<DataNode> _argument;
    Command::Action _action;
    float _pressedScale = 1;
    Color _pressedTint;
    const Sprite* _normalSprite = nullptr;
    const Sprite* _disabledSprite = nullptr;
    SoundCue _sound;
    bool _isPressed = false;
    std::optional<float> _releaseTime;
};

} // namespace engine
