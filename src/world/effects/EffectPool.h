#pragma once

#include "world/ViewPool.h"

namespace game {

/// The pool of an `EffectView`.
template <class T>
class EffectPool : public ViewPool<T> {
public:
    using ViewPool<T>::ViewPool;

    T& Spawn(engine::Vec3 position) override {
        T& effect = ViewPool<T>::Spawn(position);
        effect.SetSpawned(true);
        return effect;
    }
};

} // namespace game
