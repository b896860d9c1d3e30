#pragma once

#include "engine/container/ObjectPool.h"
#include "world/IViewPool.h"

namespace game {

/// A pool whose views are spawned at a place in the world. A view that has a `SetPoolEntity(IViewPool&)` is told its
/// pool when it is made, so that it can return by itself.
template <class T>
class ViewPool : public engine::ObjectPool<T>, public IViewPool {
public:
    explicit ViewPool(engine::PoolOptions options, std::function<void(T&)> onCreated = {})
        : engine::ObjectPool<T>(std::move(options), [this, onCreated](T& view) {
              if constexpr (requires(IViewPool & pool) { view.SetPoolEntity(pool); })
                  view.SetPoolEntity(*this);
              if (onCreated)
                  onCreated(view);
          }) {}

    /// The view is in place by the time its `OnEnable` runs.
    virtual T& Spawn(engine::Vec3 position) {
        T& view = this->Take();
        view.Transform().SetPosition(position);
        view.Object().SetActive(true);
        return view;
    }

    View& SpawnView(engine::Vec3 position) final { return Spawn(position); }
    void DespawnView(View& view) final { this->Despawn(static_cast<T&>(view)); }
    void ReserveViews(int count) final { this->Reserve(count); }
};

} // namespace game
