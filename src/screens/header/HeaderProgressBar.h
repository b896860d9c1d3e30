#pragma once

#include <vector>

#include "screens/header/HeaderProgressDiseaseItemView.h"

namespace engine {
class Animator;
class RectTransform;
class Tweens;
} // namespace engine

namespace game {

class HeaderUIContext;

/// The bar of a level run: one icon for each pathogen, and a pointer that runs into them one by one.
class HeaderProgressBar final {
public:
    static constexpr float SLIDER_MAX_VALUE = 1;

    /// `iconPanel` is centred in its parent, which is as wide as the bar.
    HeaderProgressBar(HeaderUIContext& context, HeaderProgressDiseaseItemView::Pool& pool, engine::Tweens& tweens,
                      engine::RectTransform& iconPanel, engine::Animator& pointer);

    void Fill(int pathogensCount, const engine::Sprite* icon);
    /// Runs to that pathogen, counted from 1, and crosses it out. Does nothing when the bar has no such pathogen.
    void Advance(int eradicatedCount);
    /// Stops the pointer and returns the icons.
    void Clear();

private:
    void OnPointerArrived(int eradicatedCount);
    void CrossOut(int count);
    void Stop();
    /// The bar's value at the far side of that pathogen.
    float ValueAfter(int eradicatedCount) const;
    float BarWidth() const;

    HeaderUIContext& _context;
    HeaderProgressDiseaseItemView::Pool& _pool;
    engine::Tweens& _tweens;
    engine::RectTransform& _iconPanel;
    engine::Animator& _pointer;
    std::vector<HeaderProgressDiseaseItemView*> _icons;
    engine::Tween _approach;
    /// The wait at a pathogen, and then the move past it.
    engine::Tween _moveOn;
};

} // namespace game
