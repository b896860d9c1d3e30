/*
 * Makes an entrance of one delayed call, on unscaled time, that plays the cue through the engine's
 * audio.
 */
#include "screens/appear/OnEnableSoundView.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/tween/Tweens.h"

namespace game {

void OnEnableSoundView::Load(engine::Fields& fields) {
    OnEnableView::Load(fields);
    // Required, unlike the delay, which has a default.
    fields.Require("Sound", _sound);
    fields.Read("StartDelay", _startDelay);
}

engine::Tween OnEnableSoundView::Appear(engine::Tweens& tweens) {
    return tweens.DelayedCall(_startDelay, [this] { _sound.Play(GetEngine().Audio()); }).SetUnscaled();
}

} // namespace game
