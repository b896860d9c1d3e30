/*
 * Joins the screens' contexts under one root, so that a lookup can start here and step from a
 * screen's name to that screen's own properties. The root keeps references and owns none of the
 * screens, so they have to outlive it.
 */
#include "screens/MainUIContext.h"

#include "screens/garage/VehicleMenuUIContext.h"
#include "screens/header/HeaderUIContext.h"
#include "screens/hud/InGameUIContext.h"
#include "screens/menu/MainMenuUIContext.h"
#include "screens/patient/PatientTabletUIContext.h"
#include "screens/pause/PauseUIContext.h"
#include "screens/results/GameOverUIContext.h"
#include "screens/revive/ReanimationUIContext.h"
#include "screens/store/StoreUIContext.h"
#include "screens/tutorial/TutorialUIContext.h"

namespace game {

MainUIContext::MainUIContext(MainMenuUIContext& mainMenu, GameOverUIContext& gameOver, InGameUIContext& inGameMenu,
                             PauseUIContext& pause, PatientTabletUIContext& patientTablet, HeaderUIContext& header,
                             VehicleMenuUIContext& vehicleMenu, StoreUIContext& store,
                             ReanimationUIContext& reanimation, TutorialUIContext& tutorial)
    : MainMenuContext(mainMenu),
      GameOverContext(gameOver),
      InGameMenuContext(inGameMenu),
      PauseContext(pause),
      PatientTabletContext(patientTablet),
      HeaderContext(header),
      VehicleMenuContext(vehicleMenu),
      StoreContext(store),
      ReanimationContext(reanimation),
      TutorialContext(tutorial) {
    // Each string is the first step of a path to a screen, so changing one breaks the scene paths
    // that use it, whatever the member is called. The root's own properties are given this context
    // and their names in the header and need no line here.
    Add("MainMenuContext", MainMenuContext);
    Add("GameOverContext", GameOverContext);
    Add("InGameMenuContext", InGameMenuContext);
    Add("PauseContext", PauseContext);
    Add("PatientTabletContext", PatientTabletContext);
    Add("HeaderContext", HeaderContext);
    Add("VehicleMenuContext", VehicleMenuContext);
    Add("StoreContext", StoreContext);
    Add("ReanimationContext", ReanimationContext);
    Add("TutorialContext", TutorialContext);
}

} // namespace game
