/*
 * Owns one game and advances it in steps of fixed length. Input calls hand the engine an event and
 * then run a frame, so the game meets each event before the next one; waiting runs frames until a
 * condition or a limit is met. Places are fractions of the window and are converted to screen
 * points on the way in. All frames go through RunFrame, which measures them.
 */
#include "playtest/Session.h"

#include <charconv>

#include "engine/base/Clock.h"
#include "engine/data/Directories.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/storage/SignedPreferences.h"
#include "engine/ui/UserInterface.h"

namespace playtest {
namespace {

/// Taps and swipes use a finger of their own, so they can be made while others are held.
constexpr int TapFinger = 99;

// A value is stored as an integer only if all of it is one that fits an int: "12" is, while "12a",
// "1.5" and an overflowing number are stored as strings.
void Store(engine::SignedPreferences& preferences, const std::string& key, const std::string& value) {
    int number = 0;
    const char* end = value.data() + value.size();
    if (const auto [rest, error] = std::from_chars(value.data(), end, number); error == std::errc() && rest == end)
        preferences.SetInt(key, number);
    else
        preferences.SetString(key, value);
}

} // namespace

int FramesIn(float seconds) {
    // Rounds to the nearest step, so less than half a step gives no frames.
    return static_cast<int>(std::lround(seconds / engine::Clock::FixedDeltaTime));
}

// MakeGameOptions reads `_options` and may fill `_temporaryDirectory`, so both must be declared
// before `_game`.
Session::Session(SessionOptions options) : _options(std::move(options)), _game(MakeGameOptions()) {}

Session::~Session() = default;

game::GameOptions Session::MakeGameOptions() {
    const bool hasOwnAssets = !_options.AssetsDirectory.empty();
    const bool hasOwnData = !_options.DataDirectory.empty();
    // The temporary directory is created only when no data directory was given. The callbacks hold
    // `this`, so the session must stay where it is while the game can call them.
    return {
        .Engine = {.AssetsDirectory = hasOwnAssets ? _options.AssetsDirectory : engine::FindAssetsDirectory(),
                   .DataDirectory = hasOwnData ? _options.DataDirectory : _temporaryDirectory.emplace().Path(),
                   .Seed = _options.Seed,
                   .Device = engine::Device::ForWindow(_options.Size.x, _options.Size.y),
                   .LogSink = _options.LogSink},
        .InstallPlatform =
            platform::DesktopInstaller{.StartTime = _options.StartTime,
                                       .OpenUrl = [this](const std::string& url) { _openedUrls.push_back(url); }},
        .PreparePreferences =
            [this](engine::SignedPreferences& preferences) {
                for (const auto& [key, value] : _options.Preferences)
                    Store(preferences, key, value);
            },
    };
}

void Session::RunFrame() {
    _stats.MeasureFrame([this] {
        // Drawing happens within the measured frame, and Draw measures itself, so its time can be
        // taken off the update.
        Engine().RunFrame(engine::Clock::FixedDeltaTime, [this] {
            if (_options.DrawsEveryFrame)
                Draw();
        });
    });
}

void Session::Wait(float seconds) {
    // The condition never holds, so the full number of frames runs.
    WaitUntil(seconds, [] { return false; });
}

bool Session::WaitUntil(float seconds, const std::function<bool()>& condition) {
    // Checks before each frame and once after the last. With 0 seconds it checks once and runs
    // nothing; with 3 frames it checks up to four times.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames == 0)
            return false;
        RunFrame();
    }
    return true;
}

void Session::Down(int finger, engine::Vec2 place) {
    Engine().Input().FingerDown(finger, ToScreen(place));
    RunFrame();
}

void Session::Move(int finger, engine::Vec2 place) {
    Engine().Input().FingerMove(finger, ToScreen(place));
    RunFrame();
}

void Session::Up(int finger) {
    Engine().Input().FingerUp(finger);
    RunFrame();
}

void Session::Back() {
    Engine().Input().PressBack();
    RunFrame();
}

void Session::Tap(engine::Vec2 place) {
    Down(TapFinger, place);
    // Holds the finger for one frame more than Down itself runs, so a tap takes three frames in
    // all.
    RunFrame();
    Up(TapFinger);
}

void Session::Swipe(engine::Vec2 from, engine::Vec2 to, float seconds) {
    // At least one move, so a swipe of 0 seconds still reaches `to`. With 4 frames the finger goes
    // to 1/4, 2/4, 3/4 and 1 of the way; landing and lifting add a frame each.
    const int frames = std::max(1, FramesIn(seconds));
    Down(TapFinger, from);
    for (int frame = 1; frame <= frames; ++frame)
        Move(TapFinger, engine::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Up(TapFinger);
}

bool Session::Click(std::string_view name) {
    const std::vector buttons = Engine().UI().ReachableButtons();
    // The first match wins. Adding the argument, as in "Command:Argument", tells apart buttons
    // that share a command.
    const auto named = std::ranges::find_if(buttons, [name](const engine::ReachableButton& button) {
        return name == button.Command || name == button.Command + ':' + button.Argument || name == button.Caption;
    });
    if (named == buttons.end())
        return false;
    Tap(ToPlace(named->Position));
    return true;
}

void Session::Shot(const std::string& path) {
    Engine().Renderer().Capture(Window(), path);
}

engine::Vec2 Session::ToScreen(engine::Vec2 place) {
    // Flips y: (0.25, 0.75) on a screen of 800 x 400 becomes (200, 100). ToPlace is the inverse,
    // and the two must change together.
    return engine::Vec2(place.x, 1 - place.y) * Engine().Device().ScreenSize;
}

engine::Vec2 Session::ToPlace(engine::Vec2 screenPoint) {
    const engine::Vec2 fraction = screenPoint / Engine().Device().ScreenSize;
    return {fraction.x, 1 - fraction.y};
}

std::uint64_t Session::PlayerSeed() {
    // The frame count gives players started at different frames of a run different seeds, while
    // the same script and seed repeat the same play.
    return _options.Seed * 1'000'003 + Engine().Clock().FrameCount();
}

engine::Window& Session::Window() {
    // Created at first use, so a session that neither draws nor captures opens no window.
    if (!_window)
        _window = std::make_unique<engine::Window>(engine::WindowOptions{.Size = _options.Size, .Offscreen = true});
    return *_window;
}

void Session::Draw() {
    engine::Window& window = Window();
    // Presenting is part of the measured time, and the draw calls are read once the drawing that
    // they count is done.
    _stats.MeasureDrawing([&] {
        Engine().Renderer().Draw(window);
        window.Present();
        return Engine().Renderer().DrawCalls();
    });
}

} // namespace playtest
