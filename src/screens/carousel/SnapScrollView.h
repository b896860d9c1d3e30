#pragma once

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "world/View.h"

namespace engine {
class RectTransform;
class ScrollArea;
} // namespace engine

namespace game {

class SnapScrollItemView;

/// A row of cards that glides after a swipe and snaps one card to the centre. It sits on the content of an unbounded
/// horizontal scroll area ("ScrollRect"), and its children are the cards, each with a `SnapScrollItemView`.
class SnapScrollView final : public View {
public:
    /// Lays the cards out in the order of the children. The other operations do so when it has not been done.
    void Init();
    /// Lets the row slide in from the right and snap to a card.
    void Activate(int initIndex);
    /// Jumps to a card without telling anyone, or else slides there.
    void SetSelectedItem(int selectedIndex, bool isImmediate);
    /// Of two cards that are equally near to the centre, the first.
    int GetClosestIndex();

    /// Told the card that became the centred one, but not those passed on the way to a requested card.
    engine::Event<int> ActionItemChanged;

    void Load(engine::Fields& fields) override;
    void Awake() override;
    void Update() override;

private:
    struct SnapScrollViewItemData {
        SnapScrollItemView* ScrollItemView;
        /// The content's x at which this card is centred.
        float Position;
    };

    void EnsureLayout();
    void Scrolling(bool isScroll);
    void UpdateSelection();
    void Animate(const SnapScrollViewItemData& item) const;
    void Snap();
    float ContentX() const;
    void SetContentX(float x);

    engine::ScrollArea* _scrollRect = nullptr;
    /// The gap between two cards, and the distance from the centre at which a card has turned fully.
    int _itemsOffset = 0;
    /// A card's scale is this over its distance from the centre, within the two limits.
    float _scaleOffset = 0;
    float _minScaleOffset = 1;
    float _maxScaleOffset = 1;
    /// Degrees about the vertical axis.
    float _rotationOffset = 0;
    /// The distance from the centre at which a card's veil is opaque; 0 leaves the veils alone.
    float _alphaOffset = 0;
    float _snapSpeed = 0;
    float _scaleSpeed = 0;
    float _rotationSpeed = 0;
    float _alphaSpeed = 0;

    engine::RectTransform* _contentRect = nullptr;
    std::vector<SnapScrollViewItemData> _items;
    int _selectedItemId = 0;
    std::optional<int> _desireItemId;
    bool _isScrolling = false;
    engine::Connection _dragging;
};

} // namespace game
