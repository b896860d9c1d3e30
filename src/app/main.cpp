/*
 * Runs the desktop program: it reads the command line, opens a window, builds the game and hands
 * both to the main loop. The flags and the window share one WindowOptions, which main owns and
 * Play receives through a lambda. StatusOf turns an exception into the exit code.
 */
#include <ctime>
#include <random>

#include <CLI/CLI.hpp>

#include "core/installers/Game.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/data/AssetError.h"
#include "engine/data/Directories.h"
#include "engine/host/MainLoop.h"
#include "engine/host/ProgramMain.h"
#include "engine/host/WindowFlags.h"
#include "engine/render/Window.h"
#include "engine/text/SystemLanguage.h"

namespace {

constexpr int ExitCannotRun = 1;
constexpr int ExitBadInput = 2;

void Play(const engine::WindowOptions& windowOptions) {
    // The order here follows what each step needs. The device is built from the window's pixel
    // size, the game from the device, and the speakers from the game's audio output and log.
    // Locals are destroyed in reverse, so the speakers go before the engine whose references they
    // were given, and the window goes last.
    engine::Window window(windowOptions);
    const std::string assets = engine::FindAssetsDirectory();
    window.SetIcon(assets + "/art/ui/app-icon.svg");
    auto device = engine::Device::ForWindow(window.PixelSize().x, window.PixelSize().y);
    device.Language = engine::SystemLanguage();
    game::Game game({
        .Engine = {.AssetsDirectory = assets,
                   .DataDirectory = engine::UserDataDirectory("pulse-road"),
                   .Seed = std::random_device()(),
                   .Device = device},
        .InstallPlatform = platform::DesktopInstaller{.StartTime = std::time(nullptr)},
    });
    const engine::AudioDevice speakers(game.Engine().Audio().Output(), game.Engine().Log());
    engine::RunMainLoop(game.Engine(), window);
}

/// A bad setting or asset is the user's to mend; anything else is the machine's.
int StatusOf(const std::exception& error) {
    // Casting the address gives null instead of throwing when the type does not match, and classes
    // derived from these two match as well. A std::invalid_argument ends with 2, a plain
    // std::runtime_error with 1.
    const bool isBadInput = dynamic_cast<const std::invalid_argument*>(&error) != nullptr ||
                            dynamic_cast<const engine::AssetError*>(&error) != nullptr;
    return isBadInput ? ExitBadInput : ExitCannotRun;
}

} // namespace

int main(int argc, char** argv) {
    engine::WindowOptions window{.Title = "Pulse Road"};
    CLI::App app("Pulse Road: the ambulance drives by itself, you shape the road.", "pulse-road");
    app.set_version_flag("--version", "Pulse Road " PULSE_ROAD_VERSION);
    engine::AddWindowFlags(app, window);

    // The lambda captures the options by reference, so Play sees the values that the flags have
    // written by the time it is called.
    return engine::RunProgram(
        app, argc, argv, [&] { Play(window); }, ExitBadInput, StatusOf);
}
