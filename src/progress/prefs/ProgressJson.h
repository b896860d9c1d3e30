#pragma once

#include <string>
#include <vector>

#include "progress/PlayerAchievementData.h"
#include "progress/vehicles/PlayerVehicleData.h"

namespace game {

class PlayerCloudData;
class PlayerLevelsData;

/// The stored forms of the progress records: compact JSON, with enumerations as numbers.
///
/// Unlike an asset, a save is read forgivingly: a member that is missing or invalid keeps its default, a row that
/// makes no sense is dropped, and a count is brought into range.
namespace ProgressJson {

std::string Write(const VehiclesWallet& wallet);
std::string Write(const std::vector<PlayerAchievementData>& achievements);
std::string Write(const PlayerLevelsData& levels);
std::string Write(const PlayerCloudData& record);

VehiclesWallet ReadWallet(const std::string& text);
std::vector<PlayerAchievementData> ReadAchievements(const std::string& text);
void Read(const std::string& text, PlayerLevelsData& levels);
/// False when the text is no JSON object.
bool Read(const std::string& text, PlayerCloudData& record);

} // namespace ProgressJson

} // namespace game
