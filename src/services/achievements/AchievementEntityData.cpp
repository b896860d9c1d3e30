/*
 * Forwards each question to the controller together with the event's name. The answers are worked
 * out anew at every call, so an entity follows the stored progress without being refreshed, and a
 * figure needed twice is computed twice.
 */
#include "services/achievements/AchievementEntityData.h"

#include "services/achievements/AchievementsController.h"

namespace game {

// clang-format off
int AchievementEntityData::GetCurrentProgress() const { return _achievementsModel.GetCurrentProgress(_eventId); }
int AchievementEntityData::GetNextLevelProgress() const { return _achievementsModel.GetNextLevelProgress(_eventId); }
int AchievementEntityData::GetMaxLevel() const { return _achievementsModel.GetMaxLevel(_eventId); }
// The level last claimed, which stays behind while a reached level waits for its reward to be
// taken.
int AchievementEntityData::GetLevel() const { return _achievementsModel.GetCurrentLevel(_eventId); }
// Name, description, id and priority belong to the claimed level, or to level 1 before the first
// claim.
std::string AchievementEntityData::GetName() const { return _achievementsModel.GetName(_eventId); }
std::string AchievementEntityData::GetDescription() const { return _achievementsModel.GetDescription(_eventId); }
std::string AchievementEntityData::GetId() const { return _achievementsModel.GetAchievementId(_eventId); }
int AchievementEntityData::GetPriority() const { return _achievementsModel.GetPriority(_eventId); }
// Both rewards belong to the next level, the one still to be claimed.
int AchievementEntityData::GetRewardTablets() const { return _achievementsModel.GetRewardTablets(_eventId); }
int AchievementEntityData::GetRewardPanacea() const { return _achievementsModel.GetRewardPanacea(_eventId); }
bool AchievementEntityData::IsTakeReward() const { return _achievementsModel.IsTakeReward(_eventId); }
bool AchievementEntityData::IsDone() const { return _achievementsModel.IsDone(_eventId); }
// clang-format on

} // namespace game
