#pragma once

#include "engine/audio/SoundCue.h"
#include "screens/appear/OnEnableView.h"

namespace game {

/// Plays its "Sound" each time its object appears, after a "StartDelay" that lets it fall on the moment that it
/// marks. It plays even when the object is switched off before then.
class OnEnableSoundView final : public OnEnableView {
public:
    void Load(engine::Fields& fields) override;

private:
    engine::Tween Appear(engine::Tweens& tweens) override;

    engine::SoundCue _sound;
    float _startDelay = 0;
};

} // namespace game
