/*
 * Queues finished achievements and shows them one at a time on the header's award panel. A new
 * award, a change of screen and the panel's disappearance all lead to `ShowNext`, which alone
 * decides whether the next one may appear.
 */
#include "screens/header/HeaderAwards.h"

#include "core/state/CoreStateData.h"
#include "core/utils/StringExtensions.h"
#include "level/tutorial/TutorialData.h"
#include "screens/SpritesContainerView.h"
#include "screens/header/HeaderUIContext.h"
#include "services/achievements/IAchievementEntity.h"

namespace game {

HeaderAwards::HeaderAwards(HeaderUIContext& context, const CoreStateData& coreStateData,
                           const TutorialData& tutorialData, const SpritesContainerView& sprites,
                           const StringExtensions& texts)
    : _context(context), _coreStateData(coreStateData), _tutorialData(tutorialData), _sprites(sprites), _texts(texts) {
    // The panel's flag falling is what moves the queue on.
    _shownChanged = _context.IsShowAchievementAwardPanel.Changed.Listen([this] {
        if (!_context.IsShowAchievementAwardPanel.Get())
            ShowNext();
    });
}

// Copies out what the notice needs, so the queue keeps no reference to the achievement. The name
// stays a key until it is shown, and so appears in the language of that moment.
void HeaderAwards::Add(const IAchievementEntity& achievement) {
    _waiting.push_back({achievement.GetName(), achievement.GetRewardTablets(), achievement.GetRewardPanacea()});
    ShowNext();
}

void HeaderAwards::Refresh() {
    if (!IsInPlace())
        _context.HideAchievementAwardPanel();
    ShowNext();
}

bool HeaderAwards::IsInPlace() const {
    return _coreStateData.CurrentUIContext == BaseUIContextType::MainMenuContext &&
           !_coreStateData.IsShowModaleWindow && _tutorialData.CurrentStepType == TutorialStepType::Complete;
}

// An award that can't be shown yet stays at the front.
void HeaderAwards::ShowNext() {
    if (_waiting.empty() || _context.IsShowAchievementAwardPanel.Get() || !IsInPlace())
        return;
    const Award award = _waiting.front();
    _waiting.pop_front();
    _context.ActivateAchievementAwardPanel(_sprites.GetAchievementIcon(true), _texts.Localize(award.NameKey),
                                           award.Tablets, award.Panaceas);
}

} // namespace game
