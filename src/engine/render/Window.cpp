#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/gl/GlDevice.h"

namespace engine {
namespace {

constexpr glm::ivec2 SmallestSize(320, 180);

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// A drawing thread of the software driver for each quarter of a window of 1280 x 720: more only wait on each other.
constexpr int PixelsPerDrawingThread = 1280 * 720 / 4;
constexpr int FewestDrawingThreads = 2;

/// Tuning for the software driver alone (Mesa's llvmpipe), which is the only one to read these variables, and reads
/// them as the window opens. Its fast path for simple shaders works in 8-bit fixed point and, with the game's many
/// small textured triangles, costs a fifth more of the processor than its general path, whose picture is the more
/// exact. It draws on as many threads as there are cores; in a small window most of them cost more in handing work
/// around than they draw, so their number follows the window's pixels. A setting of the user's stays.
void TuneSoftwareDriver(glm::ivec2 windowSize) {
    setenv("LP_PERF", "no_linear", 0);
    const int cores = std::max(static_cast<int>(SDL_GetCPUCount()), 1);
    const int wanted = (windowSize.x * windowSize.y + PixelsPerDrawingThread - 1) / PixelsPerDrawingThread;
    setenv("LP_NUM_THREADS", std::to_string(std::clamp(wanted, std::min(FewestDrawingThreads, cores), cores)).c_str(),
           0);
}

/// The pixels the window opens with: a full screen covers the desktop.
glm::ivec2 OpeningSize(const WindowOptions& options) {
    SDL_DisplayMode desktop;
    if (options.Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        return {desktop.w, desktop.h};
    return options.Size;
}

/// The driver's drawing threads and the game's rasterising threads would each take a heap of their own, whose pages
/// stay with it. Two heaps serve them all; this must be set before the first of them starts.
void ShareHeapsAmongThreads() {
#if defined(__GLIBC__)
    constexpr int Heaps = 2;
    mallopt(M_ARENA_MAX, Heaps);
#endif
}

struct VideoSystem {
    explicit VideoSystem(bool offscreen) {
        ShareHeapsAmongThreads();
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("cannot open a display");
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Without a display SDL falls back to a driver that shows nothing, where the game would run unseen.
bool IsUnseenFallback() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr && (driver == "offscreen" || driver == "dummy");
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    if (IsUnseenFallback())
        throw std::runtime_error("cannot open a display: start the game from a desktop");
    TuneSoftwareDriver(OpeningSize(options));
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.Size.x, options.Size.y, flags);
    if (window == nullptr)
        Fail("cannot open a window");
    if (!options.Offscreen)
        SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    return window;
}

/// Pixels on the longer side. Desktops show no larger icon, and SDL keeps a copy of it as long as the window.
constexpr int LargestIcon = 256;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface AtIconSize(SDL_Surface& picture) {
    Surface icon(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    const int longer = std::max(picture.w, picture.h);
    if (!icon || longer <= LargestIcon)
        return icon;
    const glm::ivec2 size = glm::max(glm::ivec2(picture.w, picture.h) * LargestIcon / longer, 1);
    Surface smaller(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!smaller || SDL_SoftStretchLinear(icon.get(), nullptr, smaller.get(), nullptr) != 0)
        return icon;
    return smaller;
}

/// The programs, compiled in a context that goes before the lasting one opens, so that what the driver's compiler
/// keeps goes with it. None where that context cannot open or the driver hands out no binaries; the lasting context
/// then compiles them itself.
GlProgramBinaries CompileInPassingContext(SDL_Window* window) {
    const std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> passing(SDL_GL_CreateContext(window),
                                                                         &SDL_GL_DeleteContext);
    return passing ? CompileProgramBinaries() : GlProgramBinaries();
}

} // namespace

struct Window::Native {
    explicit Native(const WindowOptions& options)
        : Video(options.Offscreen),
          Handle(OpenWindow(options), &SDL_DestroyWindow),
          Programs(CompileInPassingContext(Handle.get())),
          Context(SDL_GL_CreateContext(Handle.get()), &SDL_GL_DeleteContext) {
        if (!Context)
            Fail("cannot start OpenGL ES 2");
        SDL_GL_SetSwapInterval(0);
    }

    VideoSystem Video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Handle;
    GlProgramBinaries Programs;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> Context;
};

Window::Window(const WindowOptions& options)
    : _native(std::make_unique<Native>(options)),
      _device(std::make_unique<GlDevice>(std::exchange(_native->Programs, {}))),
      _isOffscreen(std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {}

Window::~Window() = default;

void Window::SetIcon(const std::string& path) {
    const Surface picture(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!picture)
        return;
    if (const Surface icon = AtIconSize(*picture))
        SDL_SetWindowIcon(_native->Handle.get(), icon.get());
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_native->Handle.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Viewport Window::ViewportFor(Vec2 screenSize) const {
    const glm::ivec2 window = PixelSize();
    const Vec2 fit = Vec2(window) / screenSize;
    const glm::ivec2 offset = (window - glm::ivec2(glm::round(screenSize * std::min(fit.x, fit.y)))) / 2;
    return {offset, glm::max(window - offset * 2, 1)};
}

Vec2 Window::ToScreen(Vec2 fraction, Vec2 screenSize) const {
    const Viewport viewport = ViewportFor(screenSize);
    const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize());
    return (pixel - Vec2(viewport.Offset)) / Vec2(viewport.Size) * screenSize;
}

Vec2 Window::ToFraction(Vec2 points) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_native->Handle.get(), &size.x, &size.y);
    return points / Vec2(glm::max(size, 1));
}

void Window::Present() {
    GlDevice& device = Device();
    // Swapping does nothing offscreen, where unfinished frames would pile up in the driver.
    if (_isOffscreen)
        return device.Finish();
    SDL_GL_SwapWindow(_native->Handle.get());
}

Raster Window::ReadPixels() {
    return Device().ReadPixels(PixelSize());
}

void Window::SavePng(const std::string& path) {
    Raster picture = ReadPixels();
    for (Pixel& pixel : picture.Pixels)
        pixel.A = 255;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.Pixels.data(), picture.Width, picture.Height, 32,
                                           picture.Width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        Fail(fmt::format("cannot write {}", path));
}

GlDevice& Window::Device() {
    SDL_GL_MakeCurrent(_native->Handle.get(), _native->Context.get());
    return *_device;
}

} // namespace engine
