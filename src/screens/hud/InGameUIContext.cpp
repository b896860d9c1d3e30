/*
 * Animates the run's display by starting tweens on bound properties. Nearly every tween is kept in
 * its own member, so a later call can replace or kill the earlier one. Those tagged with the id
 * `this`, from `ShowHpDisplay`, `SetCriticalLife` and `JumpLifeDisplayUp`, can also be ended
 * together by `KillAllThisTweens`; the damage flash, the hand and the counters are outside its
 * reach. `SetColors` has to come before the calls that tint the health display, because they read
 * the stored colours. The button commands go the other way and publish signals.
 */
#include "screens/hud/InGameUIContext.h"

#include "core/signals/InputSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tweens.h"

namespace game {

using engine::Vec3;

namespace {

constexpr Vec3 LifeDisplayShownPosition{0};
// Shares its height of -155 with the hidden position at x = -135, so the hand slides 130 units
// sideways and not up or down.
constexpr Vec3 DeathArmShownPosition{-5, -155, 0};
constexpr Vec3 CountersShownPosition{0, -6.4f, 0};
constexpr Vec3 MedicineJump{0, 10, 0};
constexpr Vec3 CounterPunch{0.2f};

/// Seconds in which the health display slides in or changes its colour.
constexpr float LifeDisplayChangeDuration = 0.3f;
constexpr float DeathArmLeaveDuration = 3;

} // namespace

InGameUIContext::InGameUIContext(engine::SignalBus& signalBus, AsyncProcessor& asyncProcessor, engine::Tweens& tweens,
                                 engine::Log& log)
    : SpinPanel(tweens, TrickPanel::Pace::Slow),
      AirPanel(tweens, TrickPanel::Pace::Quick),
      _signalBus(signalBus),
      _asyncProcessor(asyncProcessor),
      _tweens(tweens),
      _log(log) {
    Add("SpinPanel", SpinPanel);
    Add("AirPanel", AirPanel);
    AddCommand("OnClickPause", &InGameUIContext::OnClickPause);
    AddCommand("OnClickFlashersTab", &InGameUIContext::OnClickFlashersTab);
}

void InGameUIContext::OnClickPause() {
    _log.Info("InGameUIContext->OnClickPause.");
    _signalBus.Publish<SignalCoreBackEvent>();
}

void InGameUIContext::OnClickFlashersTab() {
    // The same signal that the pause button sends.
    _signalBus.Publish<SignalCoreBackEvent>();
    // Once the pause has taken hold, so that a back key in the next frame closes the window rather than the pause.
    _asyncProcessor.StartRoutine(
        Utils::WaitForFrameEnd([this] { _signalBus.Publish<SignalMenuClickFlasherBuyMenu>(); }));
}

void InGameUIContext::SetColors(engine::Color normalColor, engine::Color replenishColor, engine::Color criticalColor) {
    _normalColor = normalColor;
    _replenishColor = replenishColor;
    _criticalColor = criticalColor;
}

void InGameUIContext::KillAllThisTweens() {
    _tweens.Kill(this);
}

// Lands 0.4 seconds after the call: 0.1 of delay and 0.3 of sliding. No member holds this tween,
// so the id is the way to end it early.
void InGameUIContext::ShowHpDisplay() {
    _tweens.To(LifeDisplayPosition, LifeDisplayShownPosition, LifeDisplayChangeDuration).SetDelay(0.1f).SetId(this);
}

// The flag flips at once, while the colour and the progress value take 0.3 seconds to follow. Both
// tweens name just a target, so a change halfway turns round from the value reached.
void InGameUIContext::SetCriticalLife(bool isCriticalLife) {
    _criticalLifeColorTween
        .Replace(_tweens.To(LifeDisplayBackgroundColor, RestingColor(isCriticalLife), LifeDisplayChangeDuration))
        .SetId(this);
    _criticalLifeValueTween
        .Replace(_tweens.To(ValueCriticalLifeStartProgress, isCriticalLife ? 1 : 0, LifeDisplayChangeDuration))
        .SetId(this);
    IsCriticalLife.Set(isCriticalLife);
}

void InGameUIContext::PlayLifeDisplayDamage(float lifeEnergyValue) {
    const auto setFill = [this](float fill) { EnergyDisplayDamageFillAmount.Set(fill); };
    _lifeDisplayDamageSequence.Replace(_tweens.Sequence())
        .InsertCallback(0, [=] { setFill(lifeEnergyValue); })
        .InsertCallback(0.4f, [=] { setFill(0); })
        .InsertCallback(0.5f, [=] { setFill(lifeEnergyValue); })
        .Insert(0.8f, _tweens.FromTo(lifeEnergyValue, 0, 1, setFill).SetEase(engine::Ease::Linear))
        .SetUnscaled();
}

engine::Tween InGameUIContext::JumpLifeDisplayUp(bool isCriticalLife) {
    // It writes the same background colour as the sequence below, and the two would fight over it.
    _criticalLifeColorTween.Kill();
    // Takes 0.7 seconds: a jump of 0.5 with the replenish colour reached at 0.3, then 0.2 back to
    // the resting colour. A kill in mid-jump would leave the display off its place, hence the
    // callback that puts it at the shown position. Code that wants the display hidden must
    // therefore kill first and hide afterwards.
    return _medicineCollideDisplaySequence.Replace(_tweens.Sequence())
        .Append(_tweens.Punch(engine::ValueOf(LifeDisplayPosition), MedicineJump, 0.5f, {.Vibrato = 3}))
        .Join(_tweens.To(LifeDisplayBackgroundColor, _replenishColor, LifeDisplayChangeDuration))
        .Append(_tweens.To(LifeDisplayBackgroundColor, RestingColor(isCriticalLife), 0.2f))
        .SetId(this)
        .OnKill([this] { LifeDisplayPosition.Set(LifeDisplayShownPosition); });
}

engine::Tween InGameUIContext::SetDeathHandActive(bool isActive, float startDrainDelay) {
    // On the way in, the delay serves as the length of the slide: with 2, the hand arrives after
    // two seconds. On the way out the argument is ignored.
    return _deathArmTween
        .Replace(isActive ? _tweens.To(DeathArmPosition, DeathArmShownPosition, startDrainDelay)
                          : _tweens.To(DeathArmPosition, DeathArmHiddenPosition, DeathArmLeaveDuration))
        .SetUnscaled();
}

void InGameUIContext::HideDeathHand() {
    // A slide still running would write over the position set below.
    _deathArmTween.Kill();
    DeathArmPosition.Set(DeathArmHiddenPosition);
}

void InGameUIContext::SetTabletsCount(int count, bool isPulseAnimation) {
    TextTabletsCount.Set(Utils::SweetMoney(count));
    if (isPulseAnimation)
        PulseCounter(ScaleTextTabletsCount, _tabletsPulse);
}

void InGameUIContext::SetPanaceaCount(int count, bool isPulseAnimation) {
    TextPanaceaCount.Set(Utils::SweetMoney(count));
    if (isPulseAnimation)
        PulseCounter(ScaleTextPanaceaCount, _panaceaPulse);
}

// The reset to 1 keeps a punch that is cut short from leaving the counter at an in-between size.
// The callback holds `scale` by reference, so the property must outlive the tween; both callers
// pass members of this context.
void InGameUIContext::PulseCounter(engine::Property<Vec3>& scale, engine::Tween& pulse) {
    pulse.Replace(_tweens.Punch(engine::ValueOf(scale), CounterPunch, 0.2f, {.Vibrato = 2})).OnKill([&scale] {
        scale.Set(Vec3(1));
    });
}

void InGameUIContext::SetActiveCurrentTabletsPanel(bool isActive, float animationDuration, float delay) {
    const Vec3 target = isActive ? CountersShownPosition : CountersHiddenPosition;
    _currentTabletsPanelMoveTween.Kill();
    // At once, or a slide that is ordered in the same frame would take its place before it has moved.
    if (animationDuration <= 0 && delay <= 0)
        CurrentTabletsCountPanelPosition.Set(target);
    else
        _currentTabletsPanelMoveTween =
            _tweens.To(CurrentTabletsCountPanelPosition, target, animationDuration).SetDelay(delay);
}

void InGameUIContext::ActivateFlashersCountBlink(int flashersCount) {
    TextFlashersCount.Set(Utils::SweetMoney(flashersCount));
    // Lasts 4.5 seconds: one to fade in, with the punch in its first 0.3, three to stay and half a
    // second to fade out. A new balance replaces the sequence and starts the wait afresh.
    _flashersCountBlinkSequence.Replace(_tweens.Sequence())
        .Append(_tweens.To(AlphaPanelFlashersCount, 1, 1))
        .Join(_tweens.Punch(engine::ValueOf(ScaleTextFlashersCount), CounterPunch, 0.3f, {.Vibrato = 1}))
        .AppendInterval(3)
        .Append(_tweens.To(AlphaPanelFlashersCount, 0, 0.5f))
        .SetUnscaled()
        .OnKill([this] { ScaleTextFlashersCount.Set(Vec3(1)); });
}

} // namespace game
