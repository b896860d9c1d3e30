#pragma once

#include <string>

namespace engine {
class Container;
} // namespace engine

namespace game {

/// The services and records that every part of the game stands on. Their order is that of their lifecycle steps.
void BindCoreClasses(engine::Container& container, const std::string& versionText);

} // namespace game
