/*
 * Turns a command line into one scripted session of the game. Parsing fills a single options
 * object, then the session is built from it and the script runs against it, with reports on
 * standard output. The exit code tells a failed script line from every other failure.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/host/ProgramMain.h"
#include "engine/host/WindowSize.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

namespace {

constexpr int ExitLineFailed = 1;
constexpr int ExitBadCall = 2;

// The options are bound by reference, also inside the callbacks, so `options` must live until
// `app` has been parsed.
void DeclareOptions(CLI::App& app, playtest::SessionOptions& options) {
    app.add_option("--seed", options.Seed, "Seed of the game's random numbers");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& size) { options.Size = engine::ParseWindowSize(size); }, "Window size, WxH");
    app.add_option("--data-dir", options.DataDirectory, "Where progress is kept (default: a fresh directory)");
    app.add_option("--assets", options.AssetsDirectory, "The assets folder");
    app.add_flag("--draw", options.DrawsEveryFrame, "Draw every frame, not only those of `shot`");

    const auto addPreference = [&](const std::string& pair) {
        const std::size_t equals = pair.find('=');
        // Only the first "=" splits the pair: "A=b=c" stores "b=c" under "A". The key may not be
        // empty, but the value may.
        if (equals == 0 || equals == std::string::npos)
            throw CLI::ValidationError("--pref", "expected KEY=VALUE");
        options.Preferences[pair.substr(0, equals)] = pair.substr(equals + 1);
    };
    // The callback runs at each occurrence as it is parsed, so the option can be repeated to store
    // several preferences.
    app.add_option_function<std::string>("--pref", addPreference, "Store a signed preference first, KEY=VALUE")
        ->trigger_on_parse();
}

void Play(const playtest::SessionOptions& options, const std::string& scriptPath) {
    // Opened in either case, but not read when the path is "-".
    std::ifstream file(scriptPath);
    playtest::Session session(options);
    playtest::RunScript(session, scriptPath == "-" ? std::cin : file, std::cout);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Runs Pulse Road from a script, on a stepped clock and as fast as it can.", "playtest");
    playtest::SessionOptions options;
    std::string scriptPath;
    DeclareOptions(app, options);
    app.add_option("script", scriptPath, "A script file, or - for standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));

    return engine::RunProgram(
        app, argc, argv, [&] { Play(options, scriptPath); }, ExitBadCall,
        [](const std::exception& error) {
            // RunScript rethrows a line's runtime errors as ScriptError, so this type alone marks
            // a failed line.
            const bool isLineFailed = dynamic_cast<const playtest::ScriptError*>(&error) != nullptr;
            return isLineFailed ? ExitLineFailed : ExitBadCall;
        });
}
