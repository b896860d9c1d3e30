#pragma once

#include "engine/routine/Routines.h"
#include "world/View.h"

namespace game {

class AsyncProcessor;
class IViewPool;

/// A pooled visual. One frame after it is switched off, by whatever means, or asked to go, it is back in its pool.
class EffectView : public View {
public:
    void SetPoolEntity(IViewPool& pool) { _poolEntity = &pool; }
    bool IsSpawned() const { return _isSpawned; }
    void SetSpawned(bool isSpawned) { _isSpawned = isSpawned; }

    /// Does nothing while a return is pending.
    void Despawn();

    void Construct(engine::Container& container) override;
    void Awake() override;
    void OnDisable() override;

private:
    void ReturnToPool();

    IViewPool* _poolEntity = nullptr;
    engine::Ref<AsyncProcessor> _routineHost;
    engine::RoutineHandle _pendingReturn;
    bool _isSpawned = false;
};

} // namespace game
