#pragma once

#include <map>
#include <optional>

#include "core/installers/Game.h"
#include "engine/container/Container.h"
#include "engine/data/TemporaryDirectory.h"
#include "playtest/FrameStats.h"

namespace engine {
class Window;
}

namespace playtest {

struct SessionOptions {
    std::uint64_t Seed = 1;
    glm::ivec2 Size{1280, 720};
    std::string DataDirectory;   ///< Empty for a fresh temporary one.
    std::string AssetsDirectory; ///< Empty for the game's own.
    /// Stored as signed preferences before the start, as integers where they read as such.
    std::map<std::string, std::string> Preferences;
    std::int64_t StartTime = 1'800'000'000; ///< The date of the first frame, in seconds since 1970.
    bool DrawsEveryFrame = false;
    engine::Log::Sink LogSink;
};

/// The real game on a stepped clock, worked by touches and the back key alone.
/// Places are fractions of the window from its top left, and times are seconds of real time.
class Session {
public:
    explicit Session(SessionOptions options);
    ~Session();

    engine::Engine& Engine() { return _game.Engine(); }
    template <class Service>
    Service& Get() {
        return Engine().Container().Resolve<Service>();
    }

    void RunFrame();
    void Wait(float seconds);
    /// Runs until the condition holds; false when the time is up first.
    bool WaitUntil(float seconds, const std::function<bool()>& condition);

    // Each of these four takes one frame.
    void Down(int finger, engine::Vec2 place);
    void Move(int finger, engine::Vec2 place);
    void Up(int finger);
    void Back();

    void Tap(engine::Vec2 place);
    void Swipe(engine::Vec2 from, engine::Vec2 to, float seconds);
    /// Taps the first reachable button with that command, "command:argument" or caption; false when there is none.
    bool Click(std::string_view name);
    void Shot(const std::string& path);

    engine::Vec2 ToScreen(engine::Vec2 place);
    engine::Vec2 ToPlace(engine::Vec2 screenPoint);

    /// For the whims of a scripted player that starts now; the same in every session with the same seed.
    std::uint64_t PlayerSeed();

    FrameStats& Stats() { return _stats; }
    /// The addresses that the game wanted opened.
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    game::GameOptions MakeGameOptions();
    engine::Window& Window();
    void Draw();

    SessionOptions _options;
    std::optional<engine::TemporaryDirectory> _temporaryDirectory;
    std::vector<std::string> _openedUrls;
    std::unique_ptr<engine::Window> _window;
    FrameStats _stats;
    game::Game _game;
};

/// How many frames pass in that time.
int FramesIn(float seconds);

} // namespace playtest
