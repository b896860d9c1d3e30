/*
 * Loads sprites on demand and keeps them by name. `Find` is the only way in, and `Get` turns its
 * null into an error. A missing or malformed file leaves no entry, so the next request reads it
 * again.
 */
#include "engine/render/SpriteLibrary.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/data/AssetError.h"
#include "engine/data/Assets.h"

namespace engine {

const Sprite* SpriteLibrary::Find(std::string_view name) {
    if (const auto found = _sprites.find(name); found != _sprites.end())
        return &found->second;
    const std::string fileName = fmt::format("art/{}.svg", name);
    std::optional<std::string> svg = _assets.ReadText(fileName);
    if (!svg)
        return nullptr;
    try {
        const std::string file = _assets.Directory() + '/' + fileName;
        // Map nodes never move, so pointers handed out earlier survive later insertions.
        return &_sprites.try_emplace(std::string(name), std::string(name), std::move(*svg), file).first->second;
    } catch (const std::invalid_argument& error) {
        throw AssetError(fmt::format("{}: {}", fileName, error.what()));
    }
}

const Sprite& SpriteLibrary::Get(std::string_view name) {
    if (const Sprite* sprite = Find(name))
        return *sprite;
    throw AssetError(fmt::format("art/{}.svg: no such sprite", name));
}

} // namespace engine
