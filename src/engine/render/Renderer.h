#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/particles/ParticleCollision.h"

namespace engine {

class Assets;
class Atlas;
class Camera;
class DrawList;
class Drawable;
class SceneObject;
class SpriteMask;
class Window;
class WorkerPool;

/// Knows the scene's cameras and drawables and turns them into a picture. Only `Draw` and `Capture` need a window, and
/// a frame in which neither is called costs nothing.
class Renderer final {
public:
    Renderer(const Assets& assets, Vec2 screenSize);
    ~Renderer();

    SpriteLibrary& Sprites() { return _sprites; }
    const engine::Font& Font() const { return _font; }
    /// In screen units, whatever the window's resolution.
    Vec2 ScreenSize() const { return _screenSize; }
    /// For what is only seen, so that changing an effect never changes a run.
    engine::Random& EffectRandom() { return _effectRandom; }

    /// Draws the next frame; `Window::Present` shows it.
    void Draw(Window& window) { Render(window, false); }
    /// Draws the scene with every picture at its final sharpness and writes it as a PNG file.
    void Capture(Window& window, const std::string& path);
    /// Of the last frame drawn.
    int DrawCalls() const;

    /// Whether any camera shows a part of `worldBounds` on the layer of `object`.
    bool IsSeen(const SceneObject& object, const Rect& worldBounds) const;
    /// The enabled mask that applies to this sorting order, or null.
    const SpriteMask* MaskFor(int order) const;

    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Add(Drawable& drawable) { _drawables.push_back(&drawable); }
    void Add(SpriteMask& mask) { _masks.push_back(&mask); }
    void Remove(Camera& camera) { std::erase(_cameras, &camera); }
    void Remove(Drawable& drawable) { std::erase(_drawables, &drawable); }
    void Remove(SpriteMask& mask) { std::erase(_masks, &mask); }
    std::int64_t NextSerial() { return ++_lastSerial; }

    /// What particles collide with; the physics supplies it.
    ParticleRayCast ParticleRays;

private:
    void Render(Window& window, bool exact);
    void Sort();
    void Record(Vec2 pictureSize);

    SpriteLibrary _sprites;
    engine::Font _font;
    Vec2 _screenSize;
    engine::Random _effectRandom{1};
    std::vector<Camera*> _cameras;
    std::vector<Drawable*> _drawables;
    std::vector<SpriteMask*> _masks;
    std::int64_t _lastSerial = 0;
    std::unique_ptr<DrawList> _list;
    std::unique_ptr<WorkerPool> _workers; ///< made with the first picture
    std::unique_ptr<Atlas> _atlas;
};

} // namespace engine
