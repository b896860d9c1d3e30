#pragma once

#include "engine/base/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

class RectTransform;
class TouchTarget;

/// The root of a user interface: a rectangle of the screen's size, in screen units, that fills the view of the camera
/// above it. It draws everything below it, particles and lines too, in the order of the tree: later objects on top.
class Canvas final : public DrawableOwner {
public:
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    /// The topmost target that takes a touch there.
    TouchTarget* TargetAt(Vec2 screen) const;

    void Draw(Painter& painter) override;
    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RectTransform* _rect = nullptr;
};

} // namespace engine
