#pragma once

#include "engine/ui/controls/TouchTarget.h"
#include "engine/ui/layout/Alignment.h"

namespace engine {

/// Lets a finger drag its child "Content" along one "Direction"; when let go, the content glides on. Unless
/// "IsBounded" is false, it springs back to where it covers the area. "Deceleration" is the share of the speed that is
/// left after a second. An optional "Thumb" travels over its parent to show the position. All on unscaled time.
class ScrollArea final : public TouchTarget {
public:
    /// Of the content, in its parent's units a second.
    Vec2 Velocity() const;
    /// Without inertia the content stops as soon as it is let go.
    void SetInertia(bool hasInertia) { _hasInertia = hasInertia; }
    /// Moving by itself too fast for anything on it to be tapped on purpose.
    bool IsGliding() const;

    /// Raised with true when a drag begins and with false when it ends.
    Event<bool> Dragging;

    void Load(Fields& fields) override;
    void LateUpdate() override;
    void OnDisable() override;
    bool IsDraggable() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnHold(Vec2 point) override;
    void OnRelease(bool isTap) override;

private:
    /// The anchored positions between which the content covers the area.
    struct Range {
        float Min;
        float Max;
    };

    int Axis() const { return static_cast<int>(_direction); }
    float Offset() const { return _content->AnchoredPosition()[Axis()]; }
    void SetOffset(float offset);
    Range OffsetRange() const;
    /// How far beyond its range the content would be at `offset`.
    float Overshoot(float offset) const;
    void Glide(float seconds);
    void PlaceThumb() const;

    engine::RectTransform* _content = nullptr;
    engine::RectTransform* _thumb = nullptr;
    Direction _direction = Direction::Vertical;
    bool _isBounded = true;
    bool _hasInertia = true;
    float _deceleration = 0.135f;
    bool _isDragged = false;
    float _gripOffset = 0; ///< The content's offset less the finger's place, when the drag began.
    float _speed = 0;
};

} // namespace engine
