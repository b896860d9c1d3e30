/*
 * Walks through the menus as a player would and checks which screen is open, what the garage and
 * the store show, and what the results offer. The fixture gives each of its tests a new game,
 * drives it with scripts, and reaches into the player's data only where playing for it would take
 * too long. Signals that the menus send are recorded from before the first action, so that their
 * order and number can be checked as well.
 */
#include "core/signals/EconomySignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/SettingsSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/RectTransform.h"
#include "level/GameCountersData.h"
#include "screens/MainUIContext.h"
#include "screens/menu/MainMenuUIContext.h"
#include "screens/results/GameOverUIContext.h"
#include "services/ServicesGame.h"

namespace game {
namespace {

using Screen = BaseUIContextType;

class MenusTest : public testing::Test {
protected:
    Screen CurrentScreen() { return _game.Get<CoreStateData>().CurrentUIContext; }

    void SetTablets(int count) {
        // Taking the whole balance away first makes the new one exactly the count, whatever the
        // player had. The signal then tells the menus about it, as they would be told in the game.
        _game.Player().DebitTablets(_game.Player().TabletsCount());
        _game.Player().CreditTablets(count);
        _game.Publish(SignalCoreUpdateTablets{.Count = count});
    }

    // Ends a run without playing it out: the tablets are written straight into the run's counters,
    // the game over is prepared, and the chance to revive is declared finished. The menu must be
    // open when it is called. A failed ASSERT leaves only this helper, so the test itself goes on.
    void LoseEndlessRunWith(int tablets) {
        ASSERT_TRUE(_game.Run("wait 0.5\nclick OnClickStartEndlessGame\nwait 0.5"));
        _game.Get<GameCountersData>().CurrentTabletsCount = tablets;
        _game.Publish(SignalCoreGameOverPrepare{});
        _game.Publish(SignalCoreReanimationFinish{});
        _game.Wait(1);
        ASSERT_EQ(CurrentScreen(), Screen::GameOverContext);
    }

    ServicesGame _game;
    // Bound to an object inside the game, so it has to stay declared after _game.
    MainMenuUIContext& _menu = _game.Get<MainMenuUIContext>();
};

TEST_F(MenusTest, BackRetracesTheWayThroughTheScreens) {
    ASSERT_TRUE(_game.Run("click OnClickVehicleMenu\nwait 0.5\nclick OnClickStore"));
    // The store was opened from the garage, so the first back must lead there and not straight to
    // the main menu.
    for (const Screen expected : {Screen::Store, Screen::VehicleMenuContext}) {
        EXPECT_EQ(CurrentScreen(), expected);
        ASSERT_TRUE(_game.Run("back\nwait 0.2"));
    }
    EXPECT_EQ(CurrentScreen(), Screen::MainMenuContext);

    // The same holds during a run: the store opened from the pause returns to the pause, and it
    // takes another back to play on.
    EXPECT_TRUE(_game.Run("click OnClickStartEndlessGame\nuntil 1 screen == InGameMenuContext\n"
                          "back\nwait 1\nclick OnClickTabletsShop\nuntil 1 screen == Store\n"
                          "back\nwait 0.2\nuntil 0 screen == PauseContext\nuntil 0 state == Pause\n"
                          "back\nuntil 1 state == Play\nuntil 0 screen == InGameMenuContext\nuntil 0 errors == 0"));
}

TEST_F(MenusTest, TheWallpaperOfTheGarageAndTheStoreFadesInAndOut) {
    const auto& wallpaper = _game.Get<MainUIContext>().AlphaWallpaper;
    for (const char* open : {"click OnClickVehicleMenu", "click OnClickStore"}) {
        ASSERT_TRUE(_game.Run(fmt::format("{}\nwait 0.1", open)));
        // After 0.1 seconds the fade must be on its way, neither jumped to its end nor still to
        // begin; 0.3 more must complete it.
        EXPECT_GT(wallpaper.Get(), 0) << open;
        EXPECT_LT(wallpaper.Get(), 1) << open;
        _game.Wait(0.3f);
        EXPECT_EQ(wallpaper.Get(), 1) << open;
        ASSERT_TRUE(_game.Run("back\nwait 0.1"));
        EXPECT_GT(wallpaper.Get(), 0) << open;
        _game.Wait(0.3f);
        EXPECT_EQ(wallpaper.Get(), 0) << open;
    }
}

TEST(StoreTest, OnlyTheCurrentPageIsOnTheWidestScreen) {
    // The widest shape leaves the most room beside the current page, where a neighbour could peep
    // in.
    ServicesGame game({.Size = {1680, 720}});
    engine::SceneObject& canvas = *game.Engine().Scene().Root().Find("UICamera/Canvas");
    const auto isOnScreen = [&](std::string_view page) {
        const auto place = [](engine::SceneObject& object) {
            // Corners 0 and 2 lie diagonally opposite, which is enough to span the rectangle.
            const auto corners = engine::RectTransform::Of(object).WorldCorners();
            return engine::Rect::FromCorners(corners[0], corners[2]);
        };
        return place(*canvas.Find(fmt::format("Store/Carousel/Pages/{}", page))).Overlaps(place(canvas));
    };
    // The wait lets the carousel come to rest, since both pages may be partly in view while it
    // moves.
    ASSERT_TRUE(game.Run("click OnClickStore\nwait 1.5"));
    EXPECT_TRUE(isOnScreen("Tablets"));
    EXPECT_FALSE(isOnScreen("Panaceas"));
    ASSERT_TRUE(game.Run("click OnClickPabaceasShop\nwait 1.5"));
    EXPECT_FALSE(isOnScreen("Tablets"));
    EXPECT_TRUE(isOnScreen("Panaceas"));
}

TEST_F(MenusTest, BackOnTheMenuAsksBeforeQuittingAndQuitsOnYes) {
    ASSERT_TRUE(_game.Run("back"));
    ASSERT_TRUE(_game.Answer("Keep playing"));
    EXPECT_FALSE(_game.Engine().IsQuitRequested());
    EXPECT_EQ(CurrentScreen(), Screen::MainMenuContext);

    // Asked a second time in the same game, so the refusal must not have used up the question.
    ASSERT_TRUE(_game.Run("back"));
    ASSERT_TRUE(_game.Answer("Quit"));
    EXPECT_TRUE(_game.Engine().IsQuitRequested());
}

TEST_F(MenusTest, BackDoesNotStartPlayBeneathThePatientCard) {
    EXPECT_TRUE(_game.Run("click OnClickStartLevelGame\nwait 1\nback\nwait 0.5\n"
                          "until 0 screen == PatientTablet\nuntil 0 state == Pause"));
}

TEST_F(MenusTest, TheLevelNameFollowsTheLanguageInCapitals) {
    EXPECT_EQ(_menu.TextCurrentLevel.Get(), "FLU");
    // The Russian name lies outside ASCII, so capitals made byte by byte would not pass here.
    _game.Publish(SignalCoreInputChangeLanguage{.LanguageCodeType = LanguageCodeType::ru});
    _game.Settle();
    EXPECT_EQ(_menu.TextCurrentLevel.Get(), "ГРИПП");
}

TEST_F(MenusTest, TheGarageSnapsToCardsAndDrivesOnlyAnOwnedVehicle) {
    // Both lists keep growing as the game runs, so they are held by reference; a copy would stay
    // empty.
    const auto& centred = _game.Record<SignalMenuVehicleItemChange>();
    const auto& taps = _game.Record<SignalMenuClickVehicleItem>();
    ASSERT_TRUE(_game.Run("click OnClickVehicleMenu\nwait 1\nswipe 0.55 0.5 0.3 0.5 1\nwait 1.5"));
    EXPECT_EQ(centred.back().VehicleType, VehicleType::Medbox);
    EXPECT_TRUE(taps.empty()) << "a drag is not a tap";
    EXPECT_TRUE(_menu.IsShowVehicleLock.Get());

    // The tap lands on the card to the right of the centred one, which must then move to the
    // centre.
    ASSERT_TRUE(_game.Run("tap 0.77 0.5\nwait 1"));
    EXPECT_EQ(centred.back().VehicleType, VehicleType::Wheelchair);

    // Medicine on wheels must be owned to be driven: play on a locked card stays in the menu and
    // keeps the Ambulance.
    ASSERT_TRUE(
        _game.Run("click OnClickStartLevelGame\nwait 0.5\nuntil 0 state == MainMenu\nuntil 0 vehicle == Ambulance"));
    EXPECT_TRUE(taps.back().IsSelected) << "play offers the locked vehicle";
}

TEST_F(MenusTest, TheGarageHasItsCardsOnlyWhileItOrTheStoreAboveItIsOpen) {
    const engine::SceneObject& cards =
        *_game.Engine().Scene().Root().Find("UICamera/Canvas/MainMenuLayer/Garage/Carousel/Cards");
    const auto& centred = _game.Record<SignalMenuVehicleItemChange>();
    struct Step {
        const char* Script;
        std::size_t Cards;
    };
    EXPECT_EQ(cards.Children().size(), 0u) << "none before the garage opens";
    // The steps continue from each other, so their order matters. Only the first entry names Step,
    // which is enough for the type of the list to be deduced.
    for (const Step step :
         {Step{"click OnClickVehicleMenu\nwait 1", 30},
          {"click OnClickStore\nwait 0.5", 30},
          {"back\nwait 0.5", 30},
          {"back\nwait 0.5", 0},
          {"click OnClickVehicleMenu\nwait 1\nswipe 0.55 0.5 0.3 0.5 1\nwait 1.5", 30},
          {"back\nwait 0.5\nclick OnClickVehicleMenu\nwait 1", 30},
          {"click OnClickStartEndlessGame\nuntil 2 screen == InGameMenuContext\nuntil 0 vehicle == Ambulance", 0}}) {
        ASSERT_TRUE(_game.Run(step.Script));
        EXPECT_EQ(cards.Children().size(), step.Cards) << step.Script;
    }
    // The swipe comes after the cards were removed once and made again. Exactly one report means
    // that the new cards snap, and that opening the garage later does not report the same card
    // again.
    EXPECT_EQ(std::ranges::count(centred, VehicleType::Medbox, &SignalMenuVehicleItemChange::VehicleType), 1)
        << "the cards made again snap as before";
}

TEST_F(MenusTest, AVehicleBadgeShowsFromAffordableUntilAskedFor) {
    // One tablet short of the price shows nothing, and the exact price is enough.
    SetTablets(999);
    EXPECT_FALSE(_menu.IsShowNewVehicleNotification.Get());
    SetTablets(1000);
    EXPECT_TRUE(_menu.IsShowNewVehicleNotification.Get());
    _game.Publish(SignalCoreBuyVehicle{.VehicleType = VehicleType::Medbox});
    // The balance is put back to the amount that raised the badge before, so it is not a lack of
    // tablets that keeps it hidden now.
    SetTablets(1000);
    EXPECT_FALSE(_menu.IsShowNewVehicleNotification.Get());
    // The vehicle owned from the start and the one just bought make 2.
    EXPECT_EQ(_menu.TextVehiclesCountProgress.Get(), "2/30");
}

TEST_F(MenusTest, ResultsDoubleTheTabletsAndOfferNothingForNone) {
    auto& results = _game.Get<GameOverUIContext>();
    LoseEndlessRunWith(12);
    ASSERT_TRUE(_game.Run("click OnClickRewardedVideo\nwait 6"));
    _game.Click("OnClickDismiss");
    _game.Wait(3);
    // Watching the video turns 12 into 24, and the button must then be dead, or the tablets could
    // be doubled again.
    EXPECT_EQ(results.TextTabletsCount.Get(), "+24");
    EXPECT_FALSE(results.IsRewardedVideoInteractable.Get());

    ASSERT_TRUE(_game.Run("click OnClickContinue\nwait 31"));
    // Twice nothing is nothing, so the offer must be hidden altogether and not merely disabled.
    LoseEndlessRunWith(0);
    EXPECT_FALSE(results.IsShowRewardedVideo.Get());
}

} // namespace
} // namespace game
