#pragma once

namespace engine {
class Container;
} // namespace engine

namespace game {

/// For each screen and window its controller, then its context. Their order is that of their lifecycle steps.
void BindMenuClasses(engine::Container& container);

} // namespace game
