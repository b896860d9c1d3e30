/*
 * Hands a pooled effect back one frame after it is disabled or asked to go. Both ways lead through
 * Despawn to a single pending routine. The spawned flag, set by the pool, lets ReturnToPool hand
 * the view back only once per spawn.
 */
#include "world/effects/EffectView.h"

#include "core/utils/AsyncProcessor.h"
#include "core/utils/Utils.h"
#include "engine/container/Container.h"
#include "engine/scene/SceneObject.h"
#include "world/IViewPool.h"

namespace game {

void EffectView::Despawn() {
    // Before Construct there is no host to run the wait, so an early disable does nothing.
    if (_pendingReturn.IsRunning() || !_routineHost)
        return;
    // Deferred, since an object cannot change its parent while that parent is being switched off.
    _pendingReturn = _routineHost->StartRoutine(Utils::WaitForFrame([effect = engine::Ref<EffectView>(this)] {
        // The view may have been destroyed during the wait.
        if (effect)
            effect->ReturnToPool();
    }));
}

void EffectView::Construct(engine::Container& container) {
    View::Construct(container);
    _routineHost = container.Resolve<AsyncProcessor>();
}

void EffectView::Awake() {
    if (!_poolEntity)
        GetEngine().Log().Error("EffectView->Awake. Error: PoolEntity == null! objName: {}", Object().Name());
}

void EffectView::OnDisable() {
    View::OnDisable();
    Despawn();
}

void EffectView::ReturnToPool() {
    if (_isSpawned)
        _poolEntity->DespawnView(*this);
    _isSpawned = false;
}

} // namespace game
