#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class Assets;

/// Reads each sprite's file the first time it is asked for.
class SpriteLibrary final {
public:
    explicit SpriteLibrary(const Assets& assets) : _assets(assets) {}

    /// Null when there is no such file. A malformed one throws `AssetError`.
    const Sprite* Find(std::string_view name);
    /// Throws `AssetError` when there is no such sprite.
    const Sprite& Get(std::string_view name);

private:
    const Assets& _assets;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

} // namespace engine
