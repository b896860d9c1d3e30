#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// An orthographic view along its object's z axis. Screen points are in screen units from the bottom left.
class Camera final : public Component {
public:
    /// Half the visible height in world units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    /// Width over height.
    float Aspect() const;
    /// A camera with a background colour clears the picture to it before it draws.
    bool HasBackground() const { return _background.has_value(); }
    Color BackgroundColor() const { return _background.value_or(Color{}); }
    void SetBackgroundColor(Color color) { _background = color; }
    /// Cameras draw in rising order of depth.
    int Depth() const { return _depth; }
    bool Sees(const SceneObject& object) const;

    Vec2 WorldToScreen(Vec2 point) const;
    /// The point of the plane z = 0 that is shown there.
    Vec2 ScreenToWorld(Vec2 point) const;
    Rect VisibleRect() const;
    /// From the world to a picture of this size.
    Mat4 Projection(Vec2 pictureSize) const;

    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _size = 5;
    int _depth = 0;
    std::optional<Color> _background;
    LayerMask _layers = LayerMask::All();
};

} // namespace engine
