#pragma once

#include "progress/language/LanguageCodeType.h"
#include "screens/windows/SocialNetworkType.h"

namespace engine {
class TextTables;
} // namespace engine

namespace game {

/// The player picked a language.
struct SignalCoreInputChangeLanguage {
    game::LanguageCodeType LanguageCodeType{};
};

/// The language changed: texts on screen have to be looked up again.
struct SignalCoreChangeLanguage {
    const engine::TextTables* LanguageManager = nullptr;
    /// True exactly once, for the choice made one frame after the start.
    bool IsInitChange = false;
};

/// The sound-effects slider moved; 0 to 1.
struct SignalCoreSFXChangeValue {
    float Value = 0;
};

/// The music slider moved; 0 to 1.
struct SignalCoreMusicChangeValue {
    float Value = 0;
};

/// The player tapped the button that erases the progress: once to arm it, twice to erase.
struct SignalMenuClickEraseProgress {};

/// The progress is erased, and the game starts afresh once this frame is over.
struct SignalCoreEraseProgress {};

struct SignalMenuClickOpenSocialNetworkGroup {
    SocialNetworkType NetworkType{};
};

} // namespace game
