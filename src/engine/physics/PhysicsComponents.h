#pragma once

namespace engine {

class ComponentRegistry;

/// Lets scene data name the components of this folder.
void AddPhysicsComponents(ComponentRegistry& registry);

} // namespace engine
