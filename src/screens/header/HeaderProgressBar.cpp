/*
 * Lays out a level's pathogen icons and moves the pointer along them. `Fill` sets the number of
 * icons, on which all later positions depend. Each `Advance` runs in two stages, the approach to
 * an icon and, after a pause, the move past it; `Stop` ends both.
 */
#include "screens/header/HeaderProgressBar.h"

#include <algorithm>

#include "engine/render/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "screens/header/HeaderUIContext.h"

namespace game {
namespace {

/// Seconds of real time for which the pointer rests at a pathogen.
constexpr float ImpactSeconds = 0.6f;

} // namespace

HeaderProgressBar::HeaderProgressBar(HeaderUIContext& context, HeaderProgressDiseaseItemView::Pool& pool,
                                     engine::Tweens& tweens, engine::RectTransform& iconPanel,
                                     engine::Animator& pointer)
    : _context(context), _pool(pool), _tweens(tweens), _iconPanel(iconPanel), _pointer(pointer) {}

void HeaderProgressBar::Fill(int pathogensCount, const engine::Sprite* icon) {
    Clear();
    _context.SetLevelProgressText(0, pathogensCount);
    // The lower limit of 1 avoids a division by zero for a level without pathogens.
    const float share = _iconPanel.Size().x / static_cast<float>(std::max(pathogensCount, 1));
    for (int i = 0; i < pathogensCount; ++i) {
        HeaderProgressDiseaseItemView& item = *_icons.emplace_back(&_pool.Spawn(_iconPanel.Object()));
        item.SetIcon(icon);
        item.FitShare(share);
    }
}

void HeaderProgressBar::Advance(int eradicatedCount) {
    const int total = static_cast<int>(_icons.size());
    if (eradicatedCount < 1 || eradicatedCount > total)
        return;
    _context.SetLevelProgressText(eradicatedCount, total);
    Stop();
    // The icon's height as a fraction of the bar's width, the unit of the slider. The pointer
    // stops half of that before the far side of the pathogen's share.
    const float iconSize = engine::RectTransform::Of(_icons.front()->Object()).Size().y / BarWidth();
    _approach = _context.SetCurrentDistanceSliderValue(ValueAfter(eradicatedCount) - iconSize / 2, false)
                    .OnComplete([this, eradicatedCount] { OnPointerArrived(eradicatedCount); })
                    .OnKill([this, eradicatedCount] { CrossOut(eradicatedCount); });
}

// The pointer is stopped while the icons are still listed, because killing the approach can call
// `CrossOut`, which indexes them.
void HeaderProgressBar::Clear() {
    Stop();
    for (HeaderProgressDiseaseItemView* icon : _icons)
        _pool.Despawn(*icon);
    _icons.clear();
}

// After the last pathogen the pointer goes on to the end of the bar, past the edge of the icon
// panel.
void HeaderProgressBar::OnPointerArrived(int eradicatedCount) {
    const float target = eradicatedCount == std::ssize(_icons) ? SLIDER_MAX_VALUE : ValueAfter(eradicatedCount);
    const auto moveOn = [this, target] { _moveOn = _context.SetCurrentDistanceSliderValue(target, false); };
    _moveOn.Replace(_tweens.DelayedCall(ImpactSeconds, moveOn)).SetUnscaled();
    _pointer.SetTrigger("ImpactTrigger");
}

// Goes through all icons up to the count, so any that were skipped catch up; those already crossed
// out ignore it.
void HeaderProgressBar::CrossOut(int count) {
    for (int i = 0; i < count; ++i)
        _icons[i]->ActivateCross();
}

void HeaderProgressBar::Stop() {
    _approach.Kill();
    _moveOn.Kill();
}

// With a bar of 1000 and a panel of 800, the panel covers 0.8 and starts at 0.1. After the first
// of four icons the value is 0.1 + 0.8 / 4 = 0.3. There must be at least one icon, as `Advance`
// ensures.
float HeaderProgressBar::ValueAfter(int eradicatedCount) const {
    const float panelWidth = _iconPanel.Size().x / BarWidth();
    const float start = (1 - panelWidth) / 2;
    return start + panelWidth * static_cast<float>(eradicatedCount) / static_cast<float>(_icons.size());
}

float HeaderProgressBar::BarWidth() const {
    return _iconPanel.Parent()->Size().x;
}

} // namespace game
