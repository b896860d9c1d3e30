#include "core/signals/AchievementSignals.h"
#include "core/signals/VehicleSignals.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/RectTransform.h"
#include "screens/header/HeaderUIContext.h"
#include "services/ServicesGame.h"

namespace game {
namespace {

class NoticesTest : public testing::TestWithParam<int> {
protected:
    /// Where the element is on the screen, in world units.
    engine::Rect Place(std::string_view path) {
        engine::SceneObject* object = _game.Engine().Scene().Root().Find(fmt::format("UICamera/Canvas{}", path));
        EXPECT_TRUE(object) << path;
        const auto corners = engine::RectTransform::Of(*object).WorldCorners();
        return engine::Rect::FromCorners(corners[0], corners[2]);
    }

    /// The notice sits clear of each of these, and inside the screen.
    void ExpectClear(std::string_view notice, std::initializer_list<std::string_view> others) {
        // Layout is otherwise put off until a frame is drawn.
        engine::RectTransform::Of(*_game.Engine().Scene().Root().Find("UICamera/Canvas")).RebuildLayout();
        const engine::Rect place = Place(notice);
        const engine::Rect screen = Place("");
        EXPECT_TRUE(screen.Contains(place.Min()) && screen.Contains(place.Max())) << notice;
        for (const std::string_view other : others)
            EXPECT_FALSE(place.Overlaps(Place(other))) << notice << " meets " << other;
    }

    ServicesGame _game{{.Size = {GetParam(), 720}}};
    HeaderUIContext& _header = _game.Get<HeaderUIContext>();
};

TEST_P(NoticesTest, TheMissionAndTheAwardsCoverNothingThePlayerNeeds) {
    ASSERT_TRUE(
        _game.Run("click OnClickStartLevelGame\nwait 2\nswipe 0.5 0.5 0.95 0.5 0.2\nuntil 2 state == Play\nwait 3"));
    ASSERT_EQ(_header.PositionMissionPanel.Get().y, 0);
    ExpectClear("/Header/Mission/Panel", {"/Hud/Corner/Health/Frame", "/Hud/Counters/Tablets", "/Hud/Counters/Panaceas",
                                          "/Hud/Pause", "/Hud/Flashers/Balance", "/Hud/Flashers/Button"});

    // A trick is announced where the mission is, and the mission gives way.
    _game.Publish(SignalGamePlayerAir{.AirCount = 1});
    _game.Wait(0.5f);
    EXPECT_FALSE(_header.IsShowMissionPanel.Get());

    // One achievement is finished in the run and one more in the menu: they wait, then come one by one.
    _game.Publish(SignalCoreAchievement{AchievementEventType::PATHOGENS_KILLER, 5});
    _game.Wait(1);
    EXPECT_FALSE(_header.IsShowAchievementAwardPanel.Get());
    ASSERT_TRUE(_game.Run("back\nwait 1\nclick OnClickMainMenu\nuntil 2 screen == MainMenuContext\nwait 0.1"));
    _game.Publish(SignalCoreAchievement{AchievementEventType::ELAPSED_DISTANCE, 1000});
    _game.Wait(1);
    ASSERT_EQ(_header.PositionAchievementAwardPanel.Get().y, 0);
    const std::string first = _header.TextAchievementAwardName.Get();
    ExpectClear("/Header/FromBelow/Award/Panel",
                {"/MainMenuLayer/MainMenu/Home/Level", "/MainMenuLayer/MainMenu/Home/Level/Ribbon",
                 "/Header/Bar/Tablets", "/Header/Bar/Panaceas", "/Header/Bar/Flashers", "/Header/Bar/Scores",
                 "/Header/Bar/Buttons", "/MainMenuLayer/MainMenu/Buttons/Garage",
                 "/MainMenuLayer/MainMenu/Buttons/Store", "/MainMenuLayer/MainMenu/Buttons/Endless",
                 "/MainMenuLayer/MainMenu/Buttons/Play"});
    _game.Wait(4);
    EXPECT_TRUE(_header.IsShowAchievementAwardPanel.Get());
    EXPECT_NE(_header.TextAchievementAwardName.Get(), first);
}

INSTANTIATE_TEST_SUITE_P(Shapes, NoticesTest, testing::Values(960, 1280, 1680));

} // namespace
} // namespace game
