#pragma once

namespace engine {

class ComponentRegistry;

/// Makes the components of the user interface and of its bindings known to scene data.
void AddUIComponents(ComponentRegistry& registry);

} // namespace engine
