/*
 * Moves a row of cards and settles it on one of them. `Init` lays the cards out and stores for
 * each the content x that brings it to the centre; each `Update` then finds the closest card,
 * restyles all cards by their distance and, when no drag or fast glide is under way, steps towards
 * the target. `_selectedItemId` is the closest card, `_desireItemId` a requested one that has not
 * been reached.
 */
#include "screens/carousel/SnapScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/layout/RectTransform.h"
#include "screens/carousel/SnapScrollItemView.h"

namespace game {
namespace {

/// Canvas units a second below which a gliding row starts to snap.
constexpr float SnapVelocity = 400;
/// How much faster the row heads for a requested card for each card still to pass.
constexpr float SpeedGainPerCard = 0.1f;

/// One frame's step towards `target`.
float Approach(float current, float target, float speed) {
    // An eased share of the gap: a speed of 10 and a step of 0.02 s would give u = 0.2 and cover
    // 0.04 * 2.6 = 0.104 of it. The clamp keeps a high speed from passing the target.
    const float u = engine::Clamp01(speed * engine::Clock::FixedDeltaTime);
    return engine::Lerp(current, target, u * u * (3 - 2 * u));
}

} // namespace

void SnapScrollView::Load(engine::Fields& fields) {
    fields.Require("ScrollRect", _scrollRect);
    fields.Require("ItemsOffset", _itemsOffset);
    fields.Require("SnapSpeed", _snapSpeed);
    fields.Read("ScaleOffset", _scaleOffset);
    fields.Read("MinScaleOffset", _minScaleOffset);
    fields.Read("MaxScaleOffset", _maxScaleOffset);
    fields.Read("ScaleSpeed", _scaleSpeed);
    fields.Read("RotationOffset", _rotationOffset);
    fields.Read("RotationSpeed", _rotationSpeed);
    fields.Read("AlphaOffset", _alphaOffset);
    fields.Read("AlphaSpeed", _alphaSpeed);
}

void SnapScrollView::Awake() {
    EnsureLayout();
    _dragging = _scrollRect->Dragging.Listen([this](bool isScroll) { Scrolling(isScroll); });
}

void SnapScrollView::Init() {
    _contentRect = &engine::RectTransform::Of(Object());
    _contentRect->RebuildLayout();
    _items.clear();
    for (engine::SceneObject* card : Object().Children()) {
        card->SetActive(true);
        auto& rect = engine::RectTransform::Of(*card);
        engine::Vec2 position = rect.AnchoredPosition();
        // The first card keeps its place and each later one is set from the one before. With a
        // width of 300, an offset of 50 and the first card at 0, the second goes to 350 and is
        // stored as -350, the third to 700.
        if (!_items.empty())
            position.x = -_items.back().Position + rect.Size().x + static_cast<float>(_itemsOffset);
        rect.SetAnchoredPosition(position);
        _items.push_back({&card->RequireComponent<SnapScrollItemView>(), -position.x});
    }
}

void SnapScrollView::EnsureLayout() {
    if (!_contentRect)
        Init();
}

void SnapScrollView::Activate(int initIndex) {
    // Must come first: it lays the cards out if needed, which sets `_contentRect`. It only records
    // the request, so the row then glides to the card from the x set below.
    SetSelectedItem(initIndex, false);
    SetContentX((_contentRect->Parent()->Size().x + _contentRect->Size().x) / 2);
}

void SnapScrollView::SetSelectedItem(int selectedIndex, bool isImmediate) {
    EnsureLayout();
    _desireItemId.reset();
    // An immediate choice also sets `_selectedItemId`, so the next update sees no change and
    // raises no event.
    if (isImmediate) {
        SetContentX(_items.at(selectedIndex).Position);
        _selectedItemId = selectedIndex;
    } else {
        _desireItemId = selectedIndex;
    }
}

int SnapScrollView::GetClosestIndex() {
    EnsureLayout();
    const auto distance = [x = ContentX()](const SnapScrollViewItemData& item) { return std::abs(x - item.Position); };
    // Of two equally close cards the earlier wins. An empty row gives 0.
    return static_cast<int>(std::ranges::min_element(_items, {}, distance) - _items.begin());
}

void SnapScrollView::Scrolling(bool isScroll) {
    _isScrolling = isScroll;
    if (!isScroll)
        return;
    // A drag cancels the pending request. Changes were held back while it was pending, so
    // listeners now learn which card is closest.
    if (std::exchange(_desireItemId, std::nullopt))
        ActionItemChanged.Raise(GetClosestIndex());
    _scrollRect->SetInertia(true);
}

void SnapScrollView::Update() {
    if (_items.empty())
        return;
    UpdateSelection();
    for (const SnapScrollViewItemData& item : _items)
        Animate(item);
    if (_isScrolling)
        return;

    const float velocity = std::abs(_scrollRect->Velocity().x);
    // Positions fall from the first card to the last: with 0, -350 and -700, the ends are 0 and
    // above or -700 and below.
    const bool isBeyondEnds = ContentX() >= _items.front().Position || ContentX() <= _items.back().Position;
    if (isBeyondEnds || velocity < SnapVelocity)
        _scrollRect->SetInertia(false);
    // Above this speed the snap stays out, so that it does not pull against the glide.
    if (velocity <= SnapVelocity)
        Snap();
}

void SnapScrollView::UpdateSelection() {
    const int closest = GetClosestIndex();
    const bool hasChanged = std::exchange(_selectedItemId, closest) != closest;
    // A pending request announces only its arrival. On the way from card 0 to card 3, listeners
    // hear of 3 but not of 1 or 2.
    if (_desireItemId ? closest == *_desireItemId : hasChanged) {
        _desireItemId.reset();
        ActionItemChanged.Raise(closest);
    }
}

void SnapScrollView::Animate(const SnapScrollViewItemData& item) const {
    // Never 0, so that the centred card takes the largest scale.
    const float distance = std::max(std::abs(ContentX() - item.Position), 0.001f);
    SnapScrollItemView& card = *item.ScrollItemView;
    engine::Transform& pose = card.Transform();

    // With an offset of 100 and limits of 0.5 and 1, a card 125 away heads for 0.8 and one 400
    // away for 0.5. The minimum must not exceed the maximum, as `std::clamp` demands.
    const float targetScale = std::clamp(_scaleOffset / distance, _minScaleOffset, _maxScaleOffset);
    const float scale = Approach(pose.LocalScale().x, targetScale, _scaleSpeed);
    pose.SetLocalScale({scale, scale, pose.LocalScale().z});

    // The turn grows with distance up to `_itemsOffset` and then stays; cards on both sides turn
    // the same way.
    const float targetTurn = _rotationOffset * engine::Clamp01(distance / static_cast<float>(_itemsOffset));
    pose.SetLocalEulers({0, Approach(pose.LocalEulers().y, targetTurn, _rotationSpeed), 0});

    // An offset of 0 leaves the alpha alone and keeps the division from seeing a zero.
    if (_alphaOffset > 0)
        card.SetAlpha(Approach(card.GetAlpha(), engine::Clamp01(distance / _alphaOffset), _alphaSpeed));
}

void SnapScrollView::Snap() {
    const int target = _desireItemId.value_or(_selectedItemId);
    // A target three cards off gives 1.3 times the snap speed. The gain shrinks as cards pass,
    // since `_selectedItemId` follows the closest one.
    const float speed = _snapSpeed * (1 + SpeedGainPerCard * static_cast<float>(std::abs(target - _selectedItemId)));
    SetContentX(Approach(ContentX(), _items.at(target).Position, speed));
}

float SnapScrollView::ContentX() const {
    return _contentRect->AnchoredPosition().x;
}

void SnapScrollView::SetContentX(float x) {
    _contentRect->SetAnchoredPosition({x, 0});
}

} // namespace game
