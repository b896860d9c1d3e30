#pragma once

#include <string>

namespace engine {

/// The folder "assets" beside the running program, or beside the nearest folder above it that has one.
std::string FindAssetsDirectory();

/// Where the user's data of an application is kept; made when it is missing. `XDG_DATA_HOME` is honoured.
/// Empty when there is no such place.
std::string UserDataDirectory(const std::string& application);

} // namespace engine
