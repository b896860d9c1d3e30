#pragma once

namespace engine {
class Container;
} // namespace engine

namespace game {

/// The cameras and the holder of the root screen context, which the container only hands out.
void BindSceneObjects(engine::Container& container);

} // namespace game
