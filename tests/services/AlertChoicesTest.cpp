#include <functional>
#include <map>

#include "core/signals/PlayServicesSignals.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "services/ServicesGame.h"

namespace game {
namespace {

/// The sprite of each button that shows on the alert, by its caption.
std::map<std::string, std::string> ShownButtons(ServicesGame& game) {
    std::map<std::string, std::string> shown;
    for (const engine::SceneObject* button :
         game.Engine().Scene().Require("DesktopPanels/Canvas/Alert/Window/Buttons").Children()) {
        if (button->IsActiveInHierarchy())
            shown[button->GetComponentInChildren<engine::Text>()->Shown()] =
                button->RequireComponent<engine::Image>().Sprite()->Name();
    }
    return shown;
}

constexpr auto Safe = "ui/kit/button-green";
constexpr auto Danger = "ui/kit/button-red";
constexpr auto Secondary = "ui/kit/button-blue";

TEST(AlertChoicesTest, TheChoiceThatGivesSomethingUpLooksDangerousAndTheSafeOneStandsOut) {
    const struct {
        const char* Name;
        std::function<void(ServicesGame&)> Ask;
        std::map<std::string, std::string> Buttons;
    } cases[] = {
        {"quit", [](ServicesGame& game) { ASSERT_TRUE(game.Run("back")); }, {{"Keep playing", Safe}, {"Quit", Danger}}},
        {"sign out",
         [](ServicesGame& game) { game.Publish(SignalCoreInputConnectPlayServices{}); },
         {{"Stay signed in", Safe}, {"Sign out", Danger}}},
        {"purchase",
         [](ServicesGame& game) { ASSERT_TRUE(game.Run("click OnClickStore\nwait 1\nclick OnClickBuy")); },
         {{"Cancel", Secondary}, {"Confirm", Safe}}},
    };
    for (const auto& alert : cases) {
        ServicesGame game;
        alert.Ask(game);
        game.Settle();
        EXPECT_EQ(ShownButtons(game), alert.Buttons) << alert.Name;
    }
}

} // namespace
} // namespace game
