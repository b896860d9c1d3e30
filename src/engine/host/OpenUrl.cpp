/*
 * Passes a URL to SDL and turns a nonzero result into a warning.
 */
#include "engine/host/OpenUrl.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {

void OpenUrl(const std::string& url, Log& log) {
    if (SDL_OpenURL(url.c_str()) != 0)
        log.Warning("Cannot open {}: {}", url, SDL_GetError());
}

} // namespace engine
