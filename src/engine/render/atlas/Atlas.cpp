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

/// At a window 720 pixels high; the texture grows by a quarter of its height at a time until it is as large as this.
constexpr Vec2 SizeAt720(2048, 3584);
constexpr int FirstHeightAt720 = 1024;
constexpr float GrowthFactor = 1.25f;
/// The top rows are kept for the white patch.
constexpr int WhitePatchSize = 2;
/// Two levels to an octave: a picture is never shrunk by more than 1.41, which needs no mipmaps to stay calm.
constexpr float LevelsPerOctave = 2;
/// Levels by which a picture may be enlarged before the next one is taken.
constexpr float LevelTolerance = 0.04f;
constexpr float SmallestSide = 12;         ///< pixels
constexpr float LargestEnlargedSide = 640; ///< screen units; only soft glows are blown up further
constexpr int FramesToSettle = 5;
constexpr float LargePixelCount = 128 * 128;
constexpr int DraftLevelOffset = -3; ///< an eighth of the pixels
constexpr float OutlineStepsPerPixel = 4;

glm::ivec2 LargestSize(float pixelRatio, int maxTextureSize) {
    return glm::min(glm::ivec2(SizeAt720 * std::max(pixelRatio, 1.0f)), maxTextureSize);
}

glm::ivec2 FirstSize(float pixelRatio, int maxTextureSize) {
    const glm::ivec2 largest = LargestSize(pixelRatio, maxTextureSize);
    return {largest.x, std::min(static_cast<int>(FirstHeightAt720 * std::max(pixelRatio, 1.0f)), largest.y)};
}

} // namespace

Atlas::Atlas(const Font& font, WorkerPool& workers, float pixelRatio, int maxTextureSize)
    : _font(font),
      _workers(workers),
      _pixelRatio(pixelRatio),
      _size(FirstSize(pixelRatio, maxTextureSize)),
      _largestHeight(LargestSize(pixelRatio, maxTextureSize).y),
      _packer(_size - glm::ivec2(0, WhitePatchSize)) {
    Raster white(WhitePatchSize, WhitePatchSize, {});
    std::ranges::fill(white.Pixels, Pixel{255, 255, 255, 255});
    _uploads.push_back({{0, 0}, std::move(white)});
}

Atlas::~Atlas() {
    if (_background.valid())
        _background.wait();
}

void Atlas::BeginFrame(bool exact) {
    std::erase_if(_waits, [this](const auto& wait) { return wait.second.Last < _frame; });
    _requests.clear();
    _backgroundRequests.clear();
    _isExact = exact || _frame == 0; // Before the first frame nothing moves that could be held up.
    ++_frame;
}

const AtlasImage* Atlas::FindSprite(const Sprite& sprite, SpriteFilter filter, Vec2 scale) {
    const Key key{&sprite, 0, static_cast<int>(filter), LevelFor(UsefulScale(sprite, scale))};
    if (const auto found = _images.find(key); found != _images.end())
        return Use(found->second);
    if (const AtlasImage* borrowed = _isExact ? nullptr : Borrow(key))
        return Use(*borrowed);
    if (_isExact || !IsLarge(key)) {
        _requests.insert(key);
        return nullptr;
    }
    _backgroundRequests.insert(key);
    if (const AtlasImage* standIn = FindNear(key, {1, -1, 2, 3, 4, 5, 6, -2, DraftLevelOffset}))
        return Use(*standIn);
    _requests.insert({key.Sprite, key.Character, key.Variant, key.Size + DraftLevelOffset});
    return nullptr;
}

const AtlasImage* Atlas::FindGlyph(char32_t character, int emPixels, float outline) {
    const Key key{nullptr, character, static_cast<int>(std::lround(outline * OutlineStepsPerPixel)), emPixels};
    if (const auto found = _images.find(key); found != _images.end())
        return Use(found->second);
    _requests.insert(key);
    return nullptr;
}

bool Atlas::Fill() {
    std::vector<Arrival> arrivals = PrepareAll(std::exchange(_requests, {}));
    std::ranges::move(TakeFromBackground(), std::back_inserter(arrivals));
    if (!arrivals.empty()) {
        Admit(std::move(arrivals));
        _backgroundRequests.clear();
        return true;
    }
    if (!_background.valid() && !_backgroundRequests.empty()) {
        auto task = std::make_shared<std::packaged_task<std::vector<Arrival>()>>(
            [this, keys = _backgroundRequests] { return PrepareAll(keys); });
        _background = task->get_future();
        _workers.Post([task] { (*task)(); });
    }
    return false;
}

std::vector<Atlas::Arrival> Atlas::TakeFromBackground() {
    const bool isReady =
        _background.valid() && _background.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return isReady ? _background.get() : std::vector<Arrival>();
}

void Atlas::Admit(std::vector<Arrival> arrivals) {
    // The tallest go first, as the others can fill the rest of their shelves.
    std::ranges::stable_sort(arrivals, std::greater(), [](const Arrival& arrival) { return arrival.Pixels.Height; });
    const auto placeRest = [&] {
        bool isAllPlaced = true;
        for (Arrival& arrival : arrivals)
            isAllPlaced &= arrival.Position.has_value() || Place(arrival);
        return isAllPlaced;
    };
    // Every shelf holds something that this frame shows: make room, or else start afresh with only that.
    bool isAllPlaced = placeRest();
    while (!isAllPlaced && Grow())
        isAllPlaced = placeRest();
    if (!isAllPlaced && _clearedFrame != _frame) {
        Clear();
        for (Arrival& arrival : arrivals)
            arrival.Position.reset();
        placeRest();
    }
    for (Arrival& arrival : arrivals) {
        if (arrival.Position)
            _uploads.push_back({*arrival.Position, std::move(arrival.Pixels)});
    }
}

bool Atlas::Grow() {
    if (_size.y >= _largestHeight)
        return false;
    const int height = std::min(static_cast<int>(static_cast<float>(_size.y) * GrowthFactor), _largestHeight);
    // What lies in the texture stays where it is, so only its share of the texture's height changes.
    const float shrink = static_cast<float>(_size.y) / static_cast<float>(height);
    for (auto& [key, image] : _images) {
        image.UvOrigin.y *= shrink;
        image.UvScale.y *= shrink;
    }
    _size.y = height;
    _packer.Grow(height - WhitePatchSize);
    return true;
}

std::vector<AtlasUpload> Atlas::TakeUploads() {
    return std::exchange(_uploads, {});
}

int Atlas::LevelFor(float scale) const {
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
    const float textureLimit = static_cast<float>(_size.x) / side / std::exp2(1 / LevelsPerOctave) * 0.99f;
    return std::max(std::min({std::max(scale.x, scale.y), stretchLimit, enlargeLimit, textureLimit}),
                    SmallestSide / side);
}

const AtlasImage* Atlas::Use(const AtlasImage& image) {
    if (image.Hull.empty())
        return nullptr;
    _packer.Touch(image.ShelfTop, _frame);
    return &image;
}

const AtlasImage* Atlas::Borrow(const Key& key) {
    Wait& wait = _waits.try_emplace(key, Wait{_frame, _frame}).first->second;
    wait.Last = _frame;
    if (_frame - wait.First >= FramesToSettle)
        return nullptr;
    return FindNear(key, {1, -1, 2, 3, 4, 5, 6});
}

const AtlasImage* Atlas::FindNear(const Key& key, std::initializer_list<int> levelOffsets) const {
    for (const int offset : levelOffsets) {
        const auto found = _images.find({key.Sprite, key.Character, key.Variant, key.Size + offset});
        if (found != _images.end())
            return &found->second;
    }
    return nullptr;
}

bool Atlas::IsLarge(const Key& key) const {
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
    if (raster.IsEmpty())
        return {key, {.Bounds = {}, .Hull = {}, .ShelfTop = -1}, {}, {}};
    return {key, {raster.Bounds, TraceHull(raster)}, raster.Extruded(), {}};
}

std::vector<Atlas::Arrival> Atlas::PrepareAll(const std::set<Key>& keys) const {
    const std::vector<Key> list(keys.begin(), keys.end());
    std::vector<Arrival> arrivals(list.size());
    _workers.ForEach(list.size(), [&](std::size_t index) { arrivals[index] = Prepare(list[index]); });
    return arrivals;
}

bool Atlas::Place(Arrival& arrival) {
    auto& [key, image, raster, position] = arrival;
    position.reset();
    if (raster.IsEmpty()) {
        _images[key] = image;
        return true;
    }
    const auto slot = _packer.Allocate({raster.Width, raster.Height}, _frame);
    if (!slot)
        return false;
    const int top = slot->Position.y;
    if (slot->EvictedEnd > top) {
        std::erase_if(_images, [&](const auto& entry) {
            return entry.second.ShelfTop >= top && entry.second.ShelfTop < slot->EvictedEnd;
        });
    }
    position = slot->Position + glm::ivec2(0, WhitePatchSize);
    image.UvScale = Vec2(raster.Width, -raster.Height) / raster.Bounds.Size / Vec2(_size);
    image.UvOrigin = Vec2(*position) / Vec2(_size) - raster.PointAt(0, 0) * image.UvScale;
    image.ShelfTop = top;
    _images[key] = image;
    return true;
}

void Atlas::Clear() {
    _images.clear();
    _packer = ShelfPacker(_size - glm::ivec2(0, WhitePatchSize));
    _clearedFrame = _frame;
}

} // namespace engine
