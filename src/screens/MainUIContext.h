#pragma once

#include "engine/binding/Property.h"

namespace game {

class GameOverUIContext;
class HeaderUIContext;
class InGameUIContext;
class MainMenuUIContext;
class PatientTabletUIContext;
class PauseUIContext;
class ReanimationUIContext;
class StoreUIContext;
class TutorialUIContext;
class VehicleMenuUIContext;

/// The root context, from which the scene reaches every screen by a path such as "PauseContext.IsShow".
class MainUIContext final : public engine::DataContext {
public:
    MainUIContext(MainMenuUIContext& mainMenu, GameOverUIContext& gameOver, InGameUIContext& inGameMenu,
                  PauseUIContext& pause, PatientTabletUIContext& patientTablet, HeaderUIContext& header,
                  VehicleMenuUIContext& vehicleMenu, StoreUIContext& store, ReanimationUIContext& reanimation,
                  TutorialUIContext& tutorial);

    MainMenuUIContext& MainMenuContext;
    GameOverUIContext& GameOverContext;
    InGameUIContext& InGameMenuContext;
    PauseUIContext& PauseContext;
    PatientTabletUIContext& PatientTabletContext;
    HeaderUIContext& HeaderContext;
    VehicleMenuUIContext& VehicleMenuContext;
    StoreUIContext& StoreContext;
    ReanimationUIContext& ReanimationContext;
    TutorialUIContext& TutorialContext;

    /// The layer that holds the main menu and the garage.
    engine::Property<bool> IsShowMainMenu{*this, "IsShowMainMenu"};
    /// The main menu's bottom row, which stays while the garage shows.
    engine::Property<bool> IsShowMainMenuButtons{*this, "IsShowMainMenuButtons"};
    /// The wallpaper behind the garage and the store, which fades in and out as they come and go.
    engine::Property<float> AlphaWallpaper{*this, "AlphaWallpaper"};
};

} // namespace game
