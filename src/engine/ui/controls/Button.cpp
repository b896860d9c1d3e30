/*
 * Turns press, hold and release into a command and a spring animation. Only the pressed state and
 * the time of release are stored; Depth works out the animation from the clock whenever tint or
 * distortion is asked for. Load must precede Bind, which prepares the action from the loaded
 * command. Without a command a tap still plays the sound and raises the event.
 */
#include "engine/ui/controls/Button.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace engine {
namespace {

constexpr float SpringBackSeconds = 0.25f;
/// The swing passes the rest size once and ends on it.
constexpr float SpringBackAngle = 1.5f * Pi;

} // namespace

void Button::Load(Fields& fields) {
    TouchTarget::Load(fields);
    _command = fields.Take("Command");
    _argument = fields.Take("Argument");
    fields.Read("PressedScale", _pressedScale);
    fields.Read("PressedTint", _pressedTint);
    fields.Read("DisabledSprite", _disabledSprite);
    fields.Read("Sound", _sound);
}

void Button::Bind(const ContextScope& scope) {
    if (_command)
        _action = scope.Require<Command>(*_command).Prepare(*_command, _argument);
}

std::string Button::CommandName() const {
    // "Menu.Open" gives "Open". Without a dot, rfind returns npos, adding 1 wraps to 0, and the
    // whole text is kept.
    return _command ? _command->Text().substr(_command->Text().rfind('.') + 1) : "";
}

std::string Button::ArgumentText() const {
    if (!_argument)
        return "";
    if (_argument->IsText())
        return _argument->Text();
    return _argument->IsNumber() ? fmt::to_string(_argument->As<float>()) : fmt::to_string(_argument->As<bool>());
}

std::string Button::Caption() const {
    const std::vector texts = Object().GetComponentsInChildren<Text>();
    const auto shown = std::ranges::find_if(texts, &Text::IsActiveAndEnabled);
    return shown == texts.end() ? "" : (*shown)->Shown();
}

void Button::SetInteractable(bool isInteractable) {
    // Acts only on a real change; disabling twice would otherwise save the disabled sprite as the
    // normal one. The base is told last, since this test needs the old state.
    if (_disabledSprite && isInteractable != IsInteractable()) {
        auto& image = Object().RequireComponent<Image>();
        if (!isInteractable)
            _normalSprite = image.Sprite();
        image.SetSprite(isInteractable ? _normalSprite : _disabledSprite);
    }
    TouchTarget::SetInteractable(isInteractable);
}

void Button::OnHold(Vec2 point) {
    SetPressed(IsInteractable() && RectTransform().Contains(point));
}

void Button::OnRelease(bool isTap) {
    SetPressed(false);
    if (!isTap || !IsInteractable())
        return;
    _sound.Play(GetEngine().Audio());
    Clicked.Raise();
    // A copy, since the command may bind the button anew.
    if (const Command::Action action = _action)
        action();
}

void Button::SetPressed(bool isPressed) {
    // Holding a finger outside the button sends false again and again; only the change from
    // pressed starts the spring.
    if (std::exchange(_isPressed, isPressed) && !isPressed)
        _releaseTime = GetEngine().Clock().UnscaledTime();
}

float Button::Depth() const {
    if (_isPressed || !_releaseTime)
        return _isPressed ? 1 : 0;
    const float progress = Clamp01((GetEngine().Clock().UnscaledTime() - *_releaseTime) / SpringBackSeconds);
    // At a third of the time the cosine is 0, at two thirds the depth is about -0.33. A pressed
    // scale of 0.9 then gives about 1.03, which is why Distortion interpolates unclamped.
    return (1 - progress) * std::cos(progress * SpringBackAngle);
}

Mat4 Button::Distortion() const {
    const float scale = LerpUnclamped(1.0f, _pressedScale, Depth());
    const Vec3 center(Transform().TransformPoint(RectTransform().LocalRect().Center()), 0);
    // Moving by the centre times (1 - scale) keeps the centre in place: at 10 with scale 0.9, 9 +
    // 1 = 10.
    return glm::scale(glm::translate(Mat4(1), center * (1 - scale)), Vec3(scale, scale, 1));
}

} // namespace engine
