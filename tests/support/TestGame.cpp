/*
 * Runs a game session with test defaults and turns script errors into test failures that carry the
 * error's text.
 */
#include "support/TestGame.h"

#include <iostream>
#include <sstream>

#include "level/tutorial/TutorialData.h"
#include "playtest/Script.h"

namespace {

playtest::SessionOptions WithDefaults(playtest::SessionOptions options, engine::Log::Sink sink) {
    // `emplace` keeps an entry that is already there, so a test can still choose another tutorial
    // step.
    options.Preferences.emplace("TutorialStep", std::to_string(static_cast<int>(game::TutorialStepType::Complete)));
    options.LogSink = std::move(sink);
    return options;
}

} // namespace

// `LogCapture` is the first base, so its lines exist before the session can write to the sink.
TestGame::TestGame(playtest::SessionOptions options) : Session(WithDefaults(std::move(options), Sink())) {}

testing::AssertionResult TestGame::Run(const std::string& script) {
    std::istringstream lines(script);
    try {
        playtest::RunScript(*this, lines, std::cout);
        return testing::AssertionSuccess();
    } catch (const playtest::ScriptError& error) {
        // Other exceptions are not caught here and leave `Run`.
        return testing::AssertionFailure() << error.what();
    }
}
