/*
 * Holds what the flasher shop shows and the entry points for its buttons. Clicks go out as
 * signals, and the answers come back through the methods and properties below, so the window can
 * be driven without knowing the price or the player's tablets.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "screens/windows/ModaleUIContext.h"

namespace engine {
class Log;
class SignalBus;
class Tweens;
} // namespace engine

namespace game {

/// Sells packs of flashers for tablets.
class FlasherBuyUIModaleContext final : public ModaleUIContext {
public:
    FlasherBuyUIModaleContext(engine::SignalBus& signalBus, engine::Tweens& tweens, engine::Log& log);

    ModaleUIContextType ContextType() const override { return ModaleUIContextType::FlasherBuy; }

    // Takes the number of flashers, not of packs, and the price of them all.
    void UpdateFlashersCount(int flashersCount, int price, bool isImpulseAnimation);
    void DOFlasherCountPunchAnimation();

    void OnClickBuy();
    void OnClickIncreaseFlashers();
    void OnClickDecreaseFlashers();
    void OnClickGoStoreTablets();

    /// The flashers in the chosen packs.
    engine::TextProperty TextFlashersPacksCount{*this, "TextFlashersPacksCount"};
    // Rests at 1, the value to which the punch returns.
    engine::Property<engine::Vec3> ScaleTextFlashersCount{*this, "ScaleTextFlashersCount", engine::Vec3(1)};
    engine::TextProperty TextPrice{*this, "TextPrice"};
    // Starts as true on each opening, whatever the player owns, and follows the tablets once a
    // button is tapped.
    engine::Property<bool> IsEnoughResource{*this, "IsEnoughResource"};
    /// The missing tablets; up to date only while `IsShowNotEnoughDesc`.
    engine::TextProperty TextDescription{*this, "TextDescription"};
    engine::Property<bool> IsShowNotEnoughDesc{*this, "IsShowNotEnoughDesc"};

private:
    engine::SignalBus& _signalBus;
    engine::Tweens& _tweens;
    engine::Log& _log;
    // Keeps the current punch, so that a new one takes its place instead of running beside it.
    engine::Tween _countTween;
};

} // namespace game
