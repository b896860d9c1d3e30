/*
 * Looks up pictures by sprite or character, variant and size step, and collects the misses of a
 * frame as requests. `BeginFrame` clears those, the lookups refill them, and `Fill` rasterises
 * them and hands the results to the sheet; while `Fill` returns true the frame has to be recorded
 * again. Large pictures go to a single background batch, whose results a later `Fill` picks up.
 * `_images` maps keys to sheet slots and has to drop the slots that the sheet gives up.
 */
#include "engine/render/atlas/Atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/atlas/RasterFilters.h"
#include "engine/render/atlas/WorkerPool.h"

namespace engine {
namespace {

/// At a window 720 pixels high. The texture takes one of the heights from the first on, each a quarter more than the
/// one before, up to the largest.
constexpr Vec2 SizeAt720(2048, 3584);
constexpr int FirstHeightAt720 = 1024;
constexpr float GrowthFactor = 1.25f;
/// Two levels to an octave: a picture is never shrunk by more than 1.41, which needs no mipmaps to stay calm.
constexpr float LevelsPerOctave = 2;
/// Levels by which a picture may be enlarged before the next one is taken.
constexpr float LevelTolerance = 0.04f;
constexpr float SmallestSide = 12;         ///< pixels
constexpr float LargestEnlargedSide = 640; ///< screen units; only soft glows are blown up further
constexpr int FramesToSettle = 5;
constexpr float LargePixelCount = 128 * 128;
// Three half-octave steps down leave 0.35 of each side.
constexpr int DraftLevelOffset = -3; ///< an eighth of the pixels
constexpr float OutlineStepsPerPixel = 4;

// Ascending, and never empty because the largest is always added. A ratio of 1 with a big enough
// texture limit gives 1024, 1280, 1600, 2000, 2500, 3125 and 3584.
std::vector<int> HeightsFor(float pixelRatio, int maxTextureSize) {
    const float ratio = std::max(pixelRatio, 1.0f);
    const int largest = std::min(static_cast<int>(SizeAt720.y * ratio), maxTextureSize);
    std::vector<int> heights;
    for (float height = FirstHeightAt720 * ratio; static_cast<int>(height) < largest; height *= GrowthFactor)
        heights.push_back(static_cast<int>(height));
    heights.push_back(largest);
    return heights;
}

int WidthFor(float pixelRatio, int maxTextureSize) {
    return std::min(static_cast<int>(SizeAt720.x * std::max(pixelRatio, 1.0f)), maxTextureSize);
}

} // namespace

Atlas::Atlas(const Font& font, WorkerPool& workers, float pixelRatio, int maxTextureSize)
    : _font(font),
      _workers(workers),
      _pixelRatio(pixelRatio),
      _sheet(WidthFor(pixelRatio, maxTextureSize), HeightsFor(pixelRatio, maxTextureSize)) {}

Atlas::~Atlas() {
    // The task uses this object, and the future of a packaged task does not wait in its own
    // destructor.
    if (_background.valid())
        _background.wait();
}

void Atlas::BeginFrame(bool exact) {
    _sheet.BeginFrame();
    // `_frame` still names the frame that just ended, so a picture that did not borrow in it loses
    // its wait and starts counting afresh.
    std::erase_if(_waits, [this](const auto& wait) { return wait.second.Last < _frame; });
    _requests.clear();
    _backgroundRequests.clear();
    _isExact = exact || _frame == 0; // Before the first frame nothing moves that could be held up.
    ++_frame;
}

const AtlasImage* Atlas::FindSprite(const Sprite& sprite, SpriteFilter filter, Vec2 scale) {
    const Key key{&sprite, 0, static_cast<int>(filter), LevelFor(UsefulScale(sprite, scale))};
    if (const auto found = _images.find(key); found != _images.end())
        return _sheet.Use(found->second);
    if (const AtlasSheet::Slot* borrowed = _isExact ? nullptr : Borrow(key))
        return _sheet.Use(*borrowed);
    if (_isExact || !IsLarge(key)) {
        _requests.insert(key);
        return nullptr;
    }
    _backgroundRequests.insert(key);
    // The nearest larger size comes first, since shrinking keeps more detail than enlarging; the
    // draft is the last resort.
    if (const AtlasSheet::Slot* standIn = FindNear(key, {1, -1, 2, 3, 4, 5, 6, -2, DraftLevelOffset}))
        return _sheet.Use(*standIn);
    // The draft goes to the foreground requests, so the next `Fill` makes it at once while the
    // full picture waits for the background.
    _requests.insert({key.Sprite, key.Character, key.Variant, key.Size + DraftLevelOffset});
    return nullptr;
}

const AtlasImage* Atlas::FindGlyph(char32_t character, int emPixels, float outline) {
    // Outlines snap to quarter pixels, so 1.3 becomes 5 steps, or 1.25 pixels, and close values
    // share one picture.
    const Key key{nullptr, character, static_cast<int>(std::lround(outline * OutlineStepsPerPixel)), emPixels};
    if (const auto found = _images.find(key); found != _images.end())
        return _sheet.Use(found->second);
    _requests.insert(key);
    return nullptr;
}

bool Atlas::Fill() {
    std::vector<Arrival> arrivals = PrepareAll(std::exchange(_requests, {}));
    std::ranges::move(TakeFromBackground(), std::back_inserter(arrivals));
    if (!arrivals.empty()) {
        Admit(std::move(arrivals));
        // The frame is recorded again after arrivals, and its lookups ask anew for the large
        // pictures they still lack.
        _backgroundRequests.clear();
        return true;
    }
    // Tried only once nothing new has arrived. It counts as a change, because slots may be gone.
    if (_sheet.Shrink()) {
        Forget(_sheet.TakeDropped());
        return true;
    }
    // The future stays valid until its result is taken, so there is at most one batch at a time.
    if (!_background.valid() && !_backgroundRequests.empty()) {
        // A packaged task cannot be copied, so the posted function shares it by pointer. The keys
        // are copied because the set is cleared while the batch runs.
        auto task = std::make_shared<std::packaged_task<std::vector<Arrival>()>>(
            [this, keys = _backgroundRequests] { return PrepareAll(keys); });
        _background = task->get_future();
        _workers.Post([task] { (*task)(); });
    }
    return false;
}

std::vector<Atlas::Arrival> Atlas::TakeFromBackground() {
    // A zero timeout only polls, so the frame is not held up. `get` then leaves the future
    // invalid, which lets the next batch start.
    const bool isReady =
        _background.valid() && _background.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return isReady ? _background.get() : std::vector<Arrival>();
}

void Atlas::Admit(std::vector<Arrival> arrivals) {
    for (Arrival& arrival : arrivals)
        _images[arrival.Key] = _sheet.Add(arrival.Image, std::move(arrival.Pixels));
    _sheet.Place();
    // Placing can drop slots, and a key left pointing to one would be found as if its picture were
    // still there.
    Forget(_sheet.TakeDropped());
}

void Atlas::Forget(const std::vector<AtlasSheet::Slot>& slots) {
    const std::set<AtlasSheet::Slot> gone(slots.begin(), slots.end());
    std::erase_if(_images, [&](const auto& image) { return gone.contains(image.second); });
}

int Atlas::LevelFor(float scale) const {
    // Rounds up, so pictures are mostly shrunk. At a pixel ratio of 1, a scale of 1.5 gives 1.13
    // and thus level 2, a scale of 2; 1.01 falls within the tolerance and stays at level 0.
    return static_cast<int>(std::ceil(std::log2(scale / _pixelRatio) * LevelsPerOctave - LevelTolerance));
}

float Atlas::ScaleOf(int level) const {
    return _pixelRatio * std::exp2(static_cast<float>(level) / LevelsPerOctave);
}

float Atlas::UsefulScale(const Sprite& sprite, Vec2 scale) const {
    const float side = std::max(sprite.Size().x, sprite.Size().y);
    // A strip that is stretched along one axis gains nothing from more pixels.
    const float stretchLimit = std::max(std::min(scale.x, scale.y) * 1.25f, _pixelRatio);
    const float enlargeLimit = _pixelRatio * std::max(1.0f, LargestEnlargedSide / side);
    // `LevelFor` may round up by nearly a whole step, so that step is taken off beforehand. For a
    // width of 2048 and a side of 100 the limit is about 14.3, which rounds up to at most 20.3, or
    // 2030 pixels.
    const float textureLimit = static_cast<float>(Size().x) / side / std::exp2(1 / LevelsPerOctave) * 0.99f;
    // The minimum is applied last and overrides the limits: the longer side gets at least 12
    // pixels.
    return std::max(std::min({std::max(scale.x, scale.y), stretchLimit, enlargeLimit, textureLimit}),
                    SmallestSide / side);
}

const AtlasSheet::Slot* Atlas::Borrow(const Key& key) {
    // An existing wait keeps its `First`. A wait begun in frame 10 borrows through frame 14; from
    // 15 on null makes the caller go after the true size.
    Wait& wait = _waits.try_emplace(key, Wait{_frame, _frame}).first->second;
    wait.Last = _frame;
    if (_frame - wait.First >= FramesToSettle)
        return nullptr;
    return FindNear(key, {1, -1, 2, 3, 4, 5, 6});
}

const AtlasSheet::Slot* Atlas::FindNear(const Key& key, std::initializer_list<int> levelOffsets) const {
    for (const int offset : levelOffsets) {
        const auto found = _images.find({key.Sprite, key.Character, key.Variant, key.Size + offset});
        if (found != _images.end())
            return &found->second;
    }
    return nullptr;
}

bool Atlas::IsLarge(const Key& key) const {
    // Only valid for sprite keys. At a scale of 1, 100 by 200 units make 20000 pixels, above the
    // limit of 16384.
    const Vec2 pixels = key.Sprite->Size() * ScaleOf(key.Size);
    return pixels.x * pixels.y > LargePixelCount;
}

Raster Atlas::Rasterise(const Key& key) const {
    if (key.Sprite != nullptr) {
        const float scale = ScaleOf(key.Size);
        return Filtered(key.Sprite->Rasterise(scale, _workers), static_cast<SpriteFilter>(key.Variant), scale);
    }
    const Raster face = _font.Rasterise(key.Character, key.Size);
    return key.Variant == 0 ? face : Dilated(face.Trimmed(), static_cast<float>(key.Variant) / OutlineStepsPerPixel);
}

Atlas::Arrival Atlas::Prepare(const Key& key) const {
    const Raster raster = Rasterise(key).Trimmed();
    // A blank picture still arrives under its key, so later lookups find it instead of requesting
    // it again.
    if (raster.IsEmpty())
        return {key, {}, {}};
    // Bounds and hull are taken before the border is added, so they enclose the picture alone.
    return {key, {raster.Bounds, TraceHull(raster)}, raster.Extruded()};
}

std::vector<Atlas::Arrival> Atlas::PrepareAll(const std::set<Key>& keys) const {
    const std::vector<Key> list(keys.begin(), keys.end());
    std::vector<Arrival> arrivals(list.size());
    // Each call writes only its own element of a vector sized beforehand, so the workers need no
    // lock.
    _workers.ForEach(list.size(), [&](std::size_t index) { arrivals[index] = Prepare(list[index]); });
    return arrivals;
}

} // namespace engine
