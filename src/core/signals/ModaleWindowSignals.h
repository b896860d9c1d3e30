#pragma once

#include <string>

#include "progress/ResourceType.h"
#include "progress/vehicles/VehicleType.h"

namespace engine {
class Sprite;
} // namespace engine

namespace game {

/// The first window opened over the screens, or the last one closed.
struct SignalMenuSetActiveModaleWindow {
    bool IsActive = false;
};

/// Asks for a modal window. The type of the record, one of those below, says which; its texts are already localized.
template <class Record>
struct SignalMenuShowModaleWindow {
    Record Data{};
};

struct ShowModaleWindowVehicleBuyData {
    std::string TextTitle{};
    std::string TextDescription{};
    game::VehicleType VehicleType{};
    ResourceType PriceType{};
    /// 0 when the vehicle is already owned.
    int Price = 0;
};

struct ShowModaleWindowFlashersGiftData {
    std::string TextTitle{};
    std::string TextDescription{};
    int Count = 0;
};

struct ShowModaleWindowResourceRewardData {
    std::string TextTitle{};
    std::string TextDescription{};
    int Count = 0;
    const engine::Sprite* ResoucreIcon = nullptr;
    /// A second currency paid with the first; 0 when there is none.
    int SecondCount = 0;
    const engine::Sprite* SecondResourceIcon = nullptr;
};

struct ShowModaleWindowSuccessfulPurchaseData {
    std::string TextTitle{};
    std::string TextDescription{};
    int Count = 0;
    const engine::Sprite* ResoucreIcon = nullptr;
};

struct ShowModaleWindowFlasherBuyData {};
struct ShowModaleWindowPlayerProfileData {};
struct ShowModaleWindowSettingsData {};

} // namespace game
