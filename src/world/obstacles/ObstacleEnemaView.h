#pragma once

#include "engine/scene/Layers.h"
#include "world/ViewPool.h"
#include "world/obstacles/ObstacleView.h"

namespace game {

class LogsLogger;

/// Comes down from above the screen and bobs over the road. While it presses on the road or on the vehicle, it reports
/// in every physics step how far the road is to give way.
class ObstacleEnemaView final : public ObstacleView {
public:
    using Pool = ViewPool<ObstacleEnemaView>;

    game::ObstacleType ObstacleType() const override { return ObstacleType::Enema; }
    void OnRendererCollisionStay(ViewCollisionDetect&, const engine::Collision& collision, View& other) override;

    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void StartBobbing(float restHeight);
    void SetMotion(engine::Tween motion);
    void ReportPress(View& pressed, engine::Vec2 point, float moveDeltaY);

    engine::Injected<LogsLogger> _logger;
    engine::LayerMask _overlapLayers;
    engine::Tween _motion; ///< The descent, and then the bobbing.
    float _lastY = 0;
    float _moveDeltaY = 0; ///< In the last physics step.
};

} // namespace game
