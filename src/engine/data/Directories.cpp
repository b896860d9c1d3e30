/*
 * Locates the asset folder by climbing from the program's folder, and the user data folder through
 * SDL.
 */
#include "engine/data/Directories.h"

#include <filesystem>
#include <memory>

#include <SDL.h>

#include "engine/data/AssetError.h"

namespace engine {
namespace {

std::string Adopt(char* text) {
    // Frees SDL's buffer once the returned string has copied it.
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    return text ? text : "";
}

} // namespace

std::string FindAssetsDirectory() {
    const std::string programFolder = Adopt(SDL_GetBasePath());
    // The climb ends before the root, which has no relative path, and does not start when the
    // program folder is empty.
    for (std::filesystem::path folder = programFolder; folder.has_relative_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets"))
            return folder / "assets";
    }
    throw AssetError("there is no folder \"assets\" in or above " + programFolder);
}

std::string UserDataDirectory(const std::string& application) {
    return Adopt(SDL_GetPrefPath("", application.c_str()));
}

} // namespace engine
