#include "engine/render/atlas/AtlasSheet.h"

#include <algorithm>

#include "engine/render/atlas/AtlasLayout.h"

namespace engine {
namespace {

/// The top rows are kept for the white patch.
constexpr int WhitePatchSize = 2;
/// A laying out keeps, where it has room, the pictures shown in the last second as well as this frame's.
constexpr std::int64_t RecentFrames = 60;
/// The share of the rows that a laying out leaves free, so that the next pictures find room without another.
constexpr float RoomForNext = 0.25f;
/// The texture shrinks when the pictures of the last second cover less than this share of the height two below its
/// own; it is not laid out only to go to the next height down, between which and its own play goes by turns.
constexpr float ShareToShrink = 0.5f;

Raster WhitePatch() {
    Raster white(WhitePatchSize, WhitePatchSize, {});
    std::ranges::fill(white.Pixels, Pixel{255, 255, 255, 255});
    return white;
}

} // namespace

AtlasSheet::AtlasSheet(int width, std::vector<int> heights)
    : _heights(std::move(heights)), _size(width, _heights.front()), _packer(_size - glm::ivec2(0, WhitePatchSize)) {
    for (int& height : _heights)
        height -= WhitePatchSize;
}

void AtlasSheet::BeginFrame() {
    ++_frame;
}

AtlasSheet::Slot AtlasSheet::Add(const AtlasImage& image, Raster pixels) {
    const Slot slot = _nextSlot++;
    _pictures[slot] = {image, {}, {pixels.Width, pixels.Height}, pixels.Bounds, _frame};
    if (pixels.IsEmpty())
        return slot;
    _unsent[slot] = std::move(pixels);
    _homeless.push_back(slot);
    return slot;
}

void AtlasSheet::Place() {
    // The tallest go first, as the others can fill the room beside them.
    std::ranges::stable_sort(_homeless, std::greater(), [this](Slot slot) { return _pictures.at(slot).Texels.y; });
    std::erase_if(_homeless, [this](Slot slot) {
        Picture& picture = _pictures.at(slot);
        const auto position = _packer.Allocate(picture.Texels);
        if (position)
            Move(slot, picture, *position);
        return position.has_value();
    });
    if (!_homeless.empty())
        LayOutAgain();
    for (const Slot slot : std::exchange(_homeless, {}))
        Drop(slot);
}

bool AtlasSheet::Shrink() {
    if (_frame < _nextShrinkCheck || _size.y == _unshrinkable)
        return false;
    _nextShrinkCheck = _frame + RecentFrames;
    const int rows = _size.y - WhitePatchSize;
    const auto current = std::ranges::find(_heights, rows);
    if (current == _heights.end() || current - _heights.begin() < 2)
        return false;
    const auto smaller = current - 2;
    double area = 0;
    for (const auto& [slot, picture] : _pictures) {
        if (picture.LastUse > _frame - RecentFrames)
            area += static_cast<double>(picture.Texels.x) * picture.Texels.y;
    }
    if (area >= ShareToShrink * _size.x * *smaller)
        return false;
    LayOutAgain();
    if (_size.y - WhitePatchSize >= rows)
        _unshrinkable = _size.y;
    return true;
}

const AtlasImage* AtlasSheet::Use(Slot slot) {
    Picture& picture = _pictures.at(slot);
    if (picture.Image.Hull.empty())
        return nullptr;
    picture.LastUse = _frame;
    return &picture.Image;
}

AtlasChanges AtlasSheet::TakeChanges() {
    AtlasChanges changes{_size, {}, {}};
    for (const auto& [slot, from] : std::exchange(_sentAt, {})) {
        const Picture& picture = _pictures.at(slot);
        changes.Copies.push_back({from, picture.Texel, picture.Texels});
    }
    if (std::exchange(_isWhiteUnsent, false))
        changes.Uploads.push_back({{0, 0}, WhitePatch()});
    for (auto& [slot, pixels] : std::exchange(_unsent, {}))
        changes.Uploads.push_back({_pictures.at(slot).Texel, std::move(pixels)});
    return changes;
}

void AtlasSheet::LayOutAgain() {
    _unshrinkable = 0;
    // What this frame shows must stay; what the recent ones showed may.
    std::vector<Slot> shown;
    std::vector<Slot> recent;
    std::vector<Slot> old;
    for (const auto& [slot, picture] : _pictures) {
        if (picture.Texels == glm::ivec2(0))
            continue;
        if (picture.LastUse == _frame)
            shown.push_back(slot);
        else
            (picture.LastUse > _frame - RecentFrames ? recent : old).push_back(slot);
    }
    const auto sizesOf = [this](const std::vector<Slot>& slots) {
        std::vector<glm::ivec2> sizes;
        for (const Slot slot : slots)
            sizes.push_back(_pictures.at(slot).Texels);
        return sizes;
    };
    const AtlasLayout layout = LayOutAnew(_size.x, _heights, RoomForNext, sizesOf(shown), sizesOf(recent));

    _size.y = layout.Height + WhitePatchSize;
    _packer = layout.Packer;
    _isWhiteUnsent = true;
    _homeless.clear();
    shown.insert(shown.end(), recent.begin(), recent.end());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (const auto& position = layout.Positions[i])
            Move(shown[i], _pictures.at(shown[i]), *position);
        else
            old.push_back(shown[i]);
    }
    for (const Slot slot : old)
        Drop(slot);
}

void AtlasSheet::Move(Slot slot, Picture& picture, glm::ivec2 position) {
    if (!_unsent.contains(slot))
        _sentAt.try_emplace(slot, picture.Texel);
    picture.Texel = position + glm::ivec2(0, WhitePatchSize);
    SetUv(picture);
}

void AtlasSheet::Drop(Slot slot) {
    _pictures.erase(slot);
    _unsent.erase(slot);
    _sentAt.erase(slot);
    _dropped.push_back(slot);
}

void AtlasSheet::SetUv(Picture& picture) const {
    const Vec2 topLeft(picture.Covered.Min().x, picture.Covered.Max().y);
    picture.Image.UvScale = Vec2(picture.Texels.x, -picture.Texels.y) / picture.Covered.Size / Vec2(_size);
    picture.Image.UvOrigin = Vec2(picture.Texel) / Vec2(_size) - topLeft * picture.Image.UvScale;
}

} // namespace engine
