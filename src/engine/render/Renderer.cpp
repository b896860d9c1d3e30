#include "engine/render/Renderer.h"

#include <algorithm>
#include <tuple>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Window.h"
#include "engine/render/atlas/Atlas.h"
#include "engine/render/atlas/WorkerPool.h"
#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A frame is recorded again after its missing pictures are made, and once more if they overflowed the atlas.
constexpr int MaxFills = 3;
/// Bytes. Below this lie the driver's buffers of each frame, which are better reused than mapped anew.
constexpr int LargeAllocation = 1024 * 1024;

/// Pictures are large and short-lived. Each is kept in a mapping of its own, handed back as soon as it is freed;
/// glibc would otherwise raise this threshold after the first ones, and keep their pages in the threads' heaps.
void KeepPicturesOutOfTheHeaps() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LargeAllocation);
#endif
}

/// Rasterising and the driver's first use of a state leave free pages among the used ones in every thread's heap,
/// which glibc keeps until it is asked to let them go. It takes a fraction of a millisecond.
void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

Renderer::Renderer(const Assets& assets, Vec2 screenSize)
    : _sprites(assets), _screenSize(screenSize), _list(std::make_unique<DrawList>()) {}

Renderer::~Renderer() = default;

void Renderer::Capture(Window& window, const std::string& path) {
    Render(window, true);
    window.SavePng(path);
}

int Renderer::DrawCalls() const {
    return static_cast<int>(_list->Batches().size());
}

bool Renderer::IsSeen(const SceneObject& object, const Rect& worldBounds) const {
    return std::ranges::any_of(_cameras, [&](const Camera* camera) {
        return camera->Sees(object) && camera->VisibleRect().Overlaps(worldBounds);
    });
}

const SpriteMask* Renderer::MaskFor(int order) const {
    const auto found = std::ranges::find_if(_masks, [order](const SpriteMask* mask) { return mask->AppliesTo(order); });
    return found == _masks.end() ? nullptr : *found;
}

void Renderer::Render(Window& window, bool exact) {
    GlDevice& device = window.Device();
    const Viewport viewport = window.ViewportFor(_screenSize);
    const float pixelRatio = static_cast<float>(viewport.Size.y) / _screenSize.y;
    if (!_workers) {
        KeepPicturesOutOfTheHeaps();
        _workers = std::make_unique<WorkerPool>();
    }
    if (!_atlas || _atlas->PixelRatio() != pixelRatio)
        _atlas = std::make_unique<Atlas>(_font, *_workers, pixelRatio, device.MaxTextureSize());

    Sort();
    _atlas->BeginFrame(exact);
    Record(viewport.Size);
    int fills = 0;
    for (; fills < MaxFills && _atlas->Fill(); ++fills)
        Record(viewport.Size);
    _list->DropCovered();
    device.Upload(_atlas->TakeChanges());
    device.Draw(*_list, viewport.Offset);
    if (fills > 0)
        ReturnFreePages();
}

void Renderer::Sort() {
    std::ranges::stable_sort(_cameras, {}, &Camera::Depth);
    std::ranges::sort(_drawables, {}, [](const Drawable* drawable) {
        return std::tuple(drawable->SortingOrder(), -drawable->Transform().Position().z, drawable->Serial());
    });
}

void Renderer::Record(Vec2 pictureSize) {
    _list->Reset(pictureSize);
    Painter painter(*_atlas, *_list);
    for (const Camera* camera : _cameras) {
        if (camera->HasBackground())
            _list->Clear(camera->BackgroundColor());
        const Mat4 projection = camera->Projection(pictureSize);
        for (Drawable* drawable : _drawables) {
            if (drawable->IsDrawnByOwner() || !camera->Sees(drawable->Object()))
                continue;
            painter.Begin(projection);
            drawable->Draw(painter);
        }
    }
}

} // namespace engine
