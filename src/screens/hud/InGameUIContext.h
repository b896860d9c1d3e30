#pragma once

#include "engine/base/Math.h"
#include "screens/BaseUIContext.h"
#include "screens/hud/TrickPanel.h"

namespace engine {
class Log;
class SignalBus;
} // namespace engine

namespace game {

class AsyncProcessor;

/// The display during a run: health, the death hand, tricks and counters. It moves on scaled time, except for the
/// damage flash, the hand and the flashers count, which keep their pace in a pause or in slow motion.
class InGameUIContext final : public BaseUIContext {
public:
    InGameUIContext(engine::SignalBus& signalBus, AsyncProcessor& asyncProcessor, engine::Tweens& tweens,
                    engine::Log& log);

    BaseUIContextType ContextType() const override { return BaseUIContextType::InGameMenuContext; }

    void OnClickPause();
    /// Pauses the run and offers flashers.
    void OnClickFlashersTab();

    void SetColors(engine::Color normalColor, engine::Color replenishColor, engine::Color criticalColor);
    void SetDislpayColor(engine::Color color) { LifeDisplayBackgroundColor.Set(color); }
    /// Ends whatever moves or colours the health display.
    void KillAllThisTweens();
    void ShowHpDisplay();
    void HideLifeDisplay() { LifeDisplayPosition.Set(LifeDisplayHiddenPosition); }
    void SetCriticalLife(bool isCriticalLife);
    /// Blinks the health that was there at the moment of a hit.
    void PlayLifeDisplayDamage(float lifeEnergyValue);
    /// Greets a medicine. The caller may set the completion callback.
    engine::Tween JumpLifeDisplayUp(bool isCriticalLife);

    /// The hand comes in `startDrainDelay` seconds and always leaves slowly. The caller may set the completion
    /// callback.
    engine::Tween SetDeathHandActive(bool isActive, float startDrainDelay);
    void HideDeathHand();

    void SetTabletsCount(int count, bool isPulseAnimation);
    void SetPanaceaCount(int count, bool isPulseAnimation);
    void SetActiveCurrentTabletsPanel(bool isActive, float animationDuration, float delay);
    /// Shows the flashers balance for a few seconds.
    void ActivateFlashersCountBlink(int flashersCount);

    engine::Property<engine::Vec3> LifeDisplayPosition{*this, "LifeDisplayPosition", LifeDisplayHiddenPosition};
    engine::Property<float> EnergyDisplayFillAmount{*this, "EnergyDisplayFillAmount"};
    engine::Property<float> EnergyDisplayDamageFillAmount{*this, "EnergyDisplayDamageFillAmount"};
    engine::Property<engine::Color> LifeDisplayBackgroundColor{*this, "LifeDisplayBackgroundColor"};
    engine::Property<bool> IsCriticalLife{*this, "IsCriticalLife"};
    /// Follows `IsCriticalLife` smoothly, from 0 to 1.
    engine::Property<float> ValueCriticalLifeStartProgress{*this, "ValueCriticalLifeStartProgress"};
    engine::Property<engine::Vec3> DeathArmPosition{*this, "DeathArmPosition", DeathArmHiddenPosition};

    TrickPanel SpinPanel;
    TrickPanel AirPanel;

    engine::TextProperty TextTabletsCount{*this, "TextTabletsCount", "0"};
    engine::Property<engine::Vec3> ScaleTextTabletsCount{*this, "ScaleTextTabletsCount", engine::Vec3(1)};
    engine::TextProperty TextPanaceaCount{*this, "TextPanaceaCount", "0"};
    engine::Property<engine::Vec3> ScaleTextPanaceaCount{*this, "ScaleTextPanaceaCount", engine::Vec3(1)};
    engine::Property<engine::Vec3> CurrentTabletsCountPanelPosition{*this, "CurrentTabletsCountPanelPosition",
                                                                    CountersHiddenPosition};
    /// The run is a level run, the only kind that brings panaceas.
    engine::Property<bool> IsShowLevelResources{*this, "IsShowLevelResources"};

    engine::TextProperty TextFlashersCount{*this, "TextFlashersCount"};
    engine::Property<float> AlphaPanelFlashersCount{*this, "AlphaPanelFlashersCount"};
    engine::Property<engine::Vec3> ScaleTextFlashersCount{*this, "ScaleTextFlashersCount", engine::Vec3(1)};

    // Where collected items fly to, in the world. Written by the scene.
    engine::Property<engine::Rect> LifeDisplayWorldRect{*this, "LifeDisplayWorldRect"};
    engine::Property<engine::Rect> RectTablets{*this, "RectTablets"};
    engine::Property<engine::Rect> RectPanacea{*this, "RectPanacea"};

private:
    static constexpr engine::Vec3 LifeDisplayHiddenPosition{0, 103, 0};
    static constexpr engine::Vec3 DeathArmHiddenPosition{-135, -155, 0};
    static constexpr engine::Vec3 CountersHiddenPosition{0, 100, 0};

    engine::Color RestingColor(bool isCriticalLife) const { return isCriticalLife ? _criticalColor : _normalColor; }
    void PulseCounter(engine::Property<engine::Vec3>& scale, engine::Tween& pulse);

    engine::SignalBus& _signalBus;
    AsyncProcessor& _asyncProcessor;
    engine::Tweens& _tweens;
    engine::Log& _log;

    engine::Color _normalColor;
    engine::Color _replenishColor;
    engine::Color _criticalColor;

    engine::Tween _lifeDisplayDamageSequence;
    engine::Tween _medicineCollideDisplaySequence;
    engine::Tween _criticalLifeColorTween;
    engine::Tween _criticalLifeValueTween;
    engine::Tween _deathArmTween;
    engine::Tween _tabletsPulse;
    engine::Tween _panaceaPulse;
    engine::Tween _currentTabletsPanelMoveTween;
    engine::Tween _flashersCountBlinkSequence;
};

} // namespace game
