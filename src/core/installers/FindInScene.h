#pragma once

#include <fmt/format.h>

#include "engine/container/Container.h"
#include "engine/data/AssetError.h"
#include "engine/scene/Scene.h"

namespace game {

/// The scene's one component of a class, active or not. A scene without one stops the start.
template <class T>
T& FindInScene(engine::Container& container) {
    T* component = container.Resolve<engine::Scene>().Root().GetComponentInChildren<T>();
    if (!component)
        throw engine::AssetError(fmt::format("the scene has no object with a {}", engine::TypeName<T>()));
    return *component;
}

} // namespace game
