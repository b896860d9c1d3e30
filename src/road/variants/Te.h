#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/container/Injected.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class EdgeCollider;
class LineRenderer;
} // namespace engine

namespace game {

class MainCameraView;

/// A sketch pad for trying roads out: the first finger draws a line, and when it is lifted the line goes on by itself
/// with a solid copy of what was drawn. No scene of the game holds one. It needs a `LineRenderer` on its object.
///
/// Data: SelfUpdate, CheckSameLineCollisionOnSelfUpdate, Smooth.
class Te final : public engine::Component {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void Awake() override;
    void Update() override;

    /// Does nothing for a point that the line has already.
    void AddVertex(engine::Vec2 position, bool isCollidable);
    /// Whether the newest segment runs into an earlier one.
    bool IsLineCollide() const;
    /// Ends the line as lifting the finger does.
    void StopLine();
    /// Switches the collider on.
    void OnDrawLine();
    void Reset();
    int VertexCount() const { return static_cast<int>(_pointsList.size()); }

private:
    struct MyLine {
        engine::Vec2 StartPoint;
        engine::Vec2 EndPoint;
    };

    /// Judged by their bounding boxes. Segments that share an end do not count.
    static bool IsLinesIntersect(MyLine first, MyLine second);
    void ClearLine();
    /// Adds the copy, a point in each frame.
    engine::Routine AddVertexes();

    bool _selfUpdate = false;
    bool _checkSameLineCollisionOnSelfUpdate = false;
    float _smooth = 0.5f;

    engine::Injected<MainCameraView> _mainCameraView;
    engine::LineRenderer* _line = nullptr;
    engine::EdgeCollider* _collider = nullptr;
    bool _isMousePressed = false;
    std::vector<engine::Vec2> _pointsList;
    std::vector<engine::Vec2> _drawnList;
    std::vector<engine::Vec2> _colliderList;
};

} // namespace game
