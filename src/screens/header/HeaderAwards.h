#pragma once

#include <deque>
#include <string>

#include "engine/base/Event.h"

namespace game {

class HeaderUIContext;
class IAchievementEntity;
class SpritesContainerView;
class StringExtensions;
struct CoreStateData;
struct TutorialData;

/// The notices of finished achievements. Each waits its turn for the main menu, where its place covers nothing that
/// the player needs, and they come one after another; one that is out of place when the screen changes leaves.
class HeaderAwards final {
public:
    HeaderAwards(HeaderUIContext& context, const CoreStateData& coreStateData, const TutorialData& tutorialData,
                 const SpritesContainerView& sprites, const StringExtensions& texts);

    void Add(const IAchievementEntity& achievement);
    /// To be called when the screen changes or a window opens or closes.
    void Refresh();

private:
    struct Award {
        std::string NameKey;
        int Tablets;
        int Panaceas;
    };

    bool IsInPlace() const;
    void ShowNext();

    HeaderUIContext& _context;
    const CoreStateData& _coreStateData;
    const TutorialData& _tutorialData;
    const SpritesContainerView& _sprites;
    const StringExtensions& _texts;
    std::deque<Award> _waiting;
    engine::Connection _shownChanged;
};

} // namespace game
