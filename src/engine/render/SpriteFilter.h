#pragma once

#include "engine/base/Enum.h"

namespace engine {

/// A variant of a sprite's picture. Variants are baked into the atlas, so they cost the shader nothing.
/// `EdgeColor` is a white glow along the outline and `ColorChange` is pale grey: both are meant to be tinted.
ENGINE_ENUM(SpriteFilter, None, EdgeColor, ColorChange, Negative, Posterize);

} // namespace engine
