/*
 * Drives the modal windows through a full game with its services: signals or button commands open
 * them, waits let the animations end, and assertions read window contexts, balances and recorded
 * signals. Several tests share one concern: a tap is aimed at a place, so a quick second tap may
 * hit whatever has just appeared or been uncovered there, and must change nothing. WindowsTest
 * holds a fresh game per test and ends by checking that no error was logged. Recorders are set up
 * before the action whose signals they collect.
 */
#include <optional>

#include "core/signals/AchievementSignals.h"
#include "core/signals/EconomySignals.h"
#include "core/signals/InputSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/ModaleWindowSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/ServiceSignals.h"
#include "core/signals/SettingsSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UserInterface.h"
#include "engine/ui/layout/RectTransform.h"
#include "level/GameControllerSettings.h"
#include "screens/header/HeaderUIContext.h"
#include "screens/store/StoreUIContext.h"
#include "screens/windows/achievements/AchievementsUIModaleContext.h"
#include "screens/windows/flashers/FlasherBuyUIModaleContext.h"
#include "screens/windows/rewards/ResourceRewardUIModaleContext.h"
#include "screens/windows/rewards/SuccessfulPurchaseUIModaleContext.h"
#include "screens/windows/settings/SettingsUIModaleContext.h"
#include "screens/windows/vehicle/VehicleBuyUIModaleContext.h"
#include "services/ServicesGame.h"
#include "services/ServicesSettings.h"
#include "services/achievements/AchievementData.h"

namespace game {
namespace {

class WindowsTest : public testing::Test {
protected:
    /// Publishes a request and lets the window open.
    template <class Signal>
    void Open(const Signal& signal = {}) {
        _game.Publish(signal);
        _game.Wait(0.6f);
    }

    /// Taps a button and lets the animations end.
    testing::AssertionResult Press(const std::string& button) { return _game.Run("click " + button + "\nwait 0.6"); }
    /// Where a button can be tapped, if it can.
    std::optional<engine::Vec2> PlaceOf(const std::string& button) {
        // Only what a tap can reach counts, so a button under a window has no place.
        const std::vector buttons = _game.Engine().UI().ReachableButtons();
        const auto found = std::ranges::find(buttons, button, &engine::ReachableButton::Command);
        if (found == buttons.end())
            return std::nullopt;
        return _game.ToPlace(found->Position);
    }
    /// Taps twice, as quickly as a double click, and lets the animations end.
    void DoubleTapAt(engine::Vec2 place) {
        _game.Tap(place);
        _game.Wait(0.15f);
        _game.Tap(place);
        _game.Wait(0.6f);
    }
    // The place is looked up once, before the first tap. Looking it up again would fail or follow
    // the button, while a finger stays put and may hit the window that has just opened.
    testing::AssertionResult DoubleTap(const std::string& button) {
        const std::optional place = PlaceOf(button);
        if (!place)
            return testing::AssertionFailure() << button << " cannot be reached";
        DoubleTapAt(*place);
        return testing::AssertionSuccess();
    }
    // A limit of 0 seconds makes this a check of the present moment: it does not wait for the
    // window.
    testing::AssertionResult Shows(const std::string& window) { return _game.Run("until 0 window == " + window); }
    bool IsAnyOpen() { return _game.Get<CoreStateData>().IsShowModaleWindow; }

    void TearDown() override { EXPECT_TRUE(_game.Run("until 0 errors == 0")); }

    ServicesGame _game;
};

TEST(SettingsWindowTest, DraggedVolumesAreStillSoAfterARestart) {
    // Both games share this directory, and it is declared first so that it outlives them.
    const engine::TemporaryDirectory directory;
    const std::string script = "wait 1\nclick OnClickSettings\nwait 1\n"
                               "swipe 0.67 0.255 0.47 0.255 0.3\nswipe 0.67 0.36 0.55 0.36 0.3";
    // The temporary game is destroyed at the end of this statement, before the second one starts
    // from the same directory.
    ASSERT_TRUE(TestGame({.DataDirectory = directory.Path()}).Run(script));

    TestGame restarted({.DataDirectory = directory.Path()});
    const auto& settings = restarted.Get<SettingsUIModaleContext>();
    EXPECT_NEAR(settings.ValueSliderSFX.Get(), 0.1, 0.1);
    EXPECT_NEAR(settings.ValueSliderMusic.Get(), 0.35, 0.1);
}

TEST_F(WindowsTest, WindowsStackAndBackClosesOnlyTheTopOne) {
    const auto& layerChanges = _game.Record<SignalMenuSetActiveModaleWindow>();
    Open<SignalMenuClickStore>();
    Open<SignalMenuClickSettings>();
    Open<SignalMenuClickProfile>();
    // Settings lies beneath the profile now, so its erase button is out of reach.
    EXPECT_FALSE(_game.Click("OnClickClearPrefs"));

    ASSERT_TRUE(_game.Run("back\nwait 0.6"));
    EXPECT_TRUE(Shows("Settings"));
    // Two windows were opened, but the layer was switched on once, by the first; the second change
    // comes when the last one closes.
    EXPECT_EQ(layerChanges.size(), 1u);

    ASSERT_TRUE(_game.Run("tap 0.03 0.9\nwait 0.6\nuntil 0 screen == Store"));
    EXPECT_FALSE(IsAnyOpen());
    ASSERT_EQ(layerChanges.size(), 2u);
    EXPECT_FALSE(layerChanges.back().IsActive);
}

TEST_F(WindowsTest, TheSecondTapOfADoubleTapLeavesTheNewWindowOpen) {
    for (const auto& [button, window] : {std::pair{"OnClickSettings", "Settings"},
                                         {"OnClickProfile", "PlayerProfile"},
                                         {"OnClickFlasherBuy", "FlasherBuy"},
                                         {"OnClickAchievements", "Achievements"}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(DoubleTap(button));
        EXPECT_TRUE(Shows(window));
        ASSERT_TRUE(_game.Run("back\nwait 0.6"));
    }

    _game.Publish(
        SignalCoreAchievement{.AchievementEventType = AchievementEventType::PATHOGENS_KILLER, .Count = 100'000});
    Open<SignalMenuClickAchievements>();
    ASSERT_TRUE(DoubleTap("OnClickAchievement"));
    EXPECT_TRUE(Shows("ResourceReward")) << "a claim shows what it credits";
    ASSERT_TRUE(DoubleTap("OnClickOk"));
    EXPECT_TRUE(Shows("Achievements")) << "the window beneath comes back, and stays";

    ASSERT_TRUE(_game.Run("back\nwait 0.6\nclick Store\nwait 1.5"));
    // The first tap brings up the confirmation, and the second must not land on its Cancel.
    ASSERT_TRUE(DoubleTap("OnClickBuy"));
    EXPECT_TRUE(_game.Click("OnClickPositive")) << "the purchase still asks to be confirmed";
}

TEST_F(WindowsTest, ASlowDoubleTapDoesNotCancelThePurchaseItAsksFor) {
    ASSERT_TRUE(_game.Run("click Store\nwait 1.5\nclick OnClickBuy\nwait 0.6"));
    // Opened once just to learn where Cancel lies; back then dismisses the dialog without buying.
    const std::optional cancel = PlaceOf("OnClickNegative");
    ASSERT_TRUE(cancel);
    ASSERT_TRUE(_game.Run("back\nwait 0.6"));

    ASSERT_TRUE(_game.Click("OnClickBuy"));
    // Twice DoubleTap's gap of 0.15 s, yet still so soon after the dialog appears that Cancel must
    // ignore the tap.
    _game.Wait(0.3f);
    _game.Tap(*cancel);
    _game.Wait(0.6f);
    EXPECT_TRUE(_game.Click("OnClickPositive")) << "a second tap 0.3 s after the first lands on Cancel";
}

TEST_F(WindowsTest, AQuickTapAfterACancelTapsNothingBeneathTheDialog) {
    ASSERT_TRUE(_game.Run("click Store\nwait 1.5"));
    // Each place is noted while its button can be reached, because the dialog covers the buy
    // button and takes Cancel away when it closes.
    const std::optional buy = PlaceOf("OnClickBuy");
    ASSERT_TRUE(buy);
    _game.Tap(*buy);
    _game.Wait(0.6f);
    const std::optional cancel = PlaceOf("OnClickNegative");
    ASSERT_TRUE(cancel);

    _game.Tap(*cancel);
    _game.Wait(0.15f);
    _game.Tap(*buy);
    _game.Wait(0.6f);
    EXPECT_FALSE(_game.Click("OnClickPositive")) << "the second tap of a double tap asks for no other purchase";
}

TEST_F(WindowsTest, ADoubleTapBesideAWindowClosesItAndTapsNothingBeneath) {
    // Taken before the window opens: afterwards the button is covered and has no place, but a tap
    // can still be aimed there.
    const std::optional play = PlaceOf("OnClickStartLevelGame");
    ASSERT_TRUE(play);
    Open<SignalMenuClickSettings>();
    ASSERT_FALSE(PlaceOf("OnClickStartLevelGame")) << "the window covers the screen beneath";

    DoubleTapAt(*play);
    // The first tap closes the window; had the second got through to the button, a run would have
    // started and the state would no longer be MainMenu.
    EXPECT_TRUE(_game.Run("until 0 window == \"\"\nuntil 0 state == MainMenu\nuntil 0 screen == MainMenuContext"));
}

TEST(GiftWindowTest, TheGiftWaitsForAScreenWithoutARunAndIsGrantedOnce) {
    struct Calm {
        bool IsDeath;
        const char* Script;
    };
    const Calm calmScreens[] = {
        {false,
         "back\nuntil 1 screen == PauseContext\nwait 0.5\nclick OnClickMainMenu\nuntil 1 screen == MainMenuContext"},
        {true, "until 15 screen == GameOverContext"},
    };
    const std::string firstDisease = std::to_string(static_cast<int>(TutorialStepType::FirstDisease));
    for (const Calm& calm : calmScreens) {
        SCOPED_TRACE(calm.Script);
        ServicesGame game({.Preferences = {{"TutorialStep", firstDisease}}});
        // Restarting passes from one run into the next without a calm screen between, so the gift
        // stays pending.
        ASSERT_TRUE(game.Run("click OnClickStartEndlessGame\nuntil 3 state == Play\nwait 1\nback\n"
                             "until 1 screen == PauseContext\nclick OnClickRestart\nuntil 2 state == Play"));
        EXPECT_TRUE(game.Run("wait 1.5\nuntil 0 window == \"\"\nuntil 0 state == Play")) << "not over the new run";

        if (calm.IsDeath)
            game.Player().SetHp(0);
        ASSERT_TRUE(game.Run(calm.Script));
        ASSERT_TRUE(game.Run("until 1 window == FlashersGift"));
        // Two requests to close in the same moment: the balance below must show one gift of 10,
        // not two.
        game.Publish(SignalCoreBackEvent{});
        game.Publish(SignalCoreBackEvent{});
        EXPECT_TRUE(game.Run("wait 1\nuntil 0 window == \"\"\nuntil 0 flashers == 10"));
    }
}

TEST_F(WindowsTest, FlasherPacksStopOneBeyondTheBalance) {
    struct Step {
        int Credit;
        const char* Button;
        const char* Count;
        bool IsEnough;
        const char* Missing;
    };
    const auto& window = _game.Get<FlasherBuyUIModaleContext>();
    Open<SignalMenuClickFlasherBuyMenu>();
    // The rows share one game, so credits add up, and a pack of 10 costs 100. With 50 tablets the
    // count stays at 10 and 50 are missing. With 50 + 110 = 160, one step to 20 is allowed, which
    // costs 200 and lacks 40; a further step changes nothing. Back at 10 the price is covered.
    for (const Step& step : {Step{50, "OnClickBuy", "10", false, ""},
                             {0, "OnClickIncreaseFlashers", "10", false, "50"},
                             {0, "OnClickDecreaseFlashers", "10", false, ""},
                             {110, "OnClickIncreaseFlashers", "20", false, "40"},
                             {0, "OnClickIncreaseFlashers", "20", false, "40"},
                             {0, "OnClickDecreaseFlashers", "10", true, ""}}) {
        _game.Player().CreditTablets(step.Credit);
        ASSERT_TRUE(Press(step.Button));
        EXPECT_EQ(window.TextFlashersPacksCount.Get(), step.Count);
        EXPECT_EQ(window.IsEnoughResource.Get(), step.IsEnough);
        // The text counts only while it is shown; hidden, it may hold an earlier amount.
        EXPECT_EQ(window.IsShowNotEnoughDesc.Get() ? window.TextDescription.Get() : "", step.Missing);
    }
}

TEST_F(WindowsTest, ADoubleTapBuysFlashersOnce) {
    _game.Player().CreditTablets(1000);
    Open<SignalMenuClickFlasherBuyMenu>();
    ASSERT_TRUE(Press("OnClickIncreaseFlashers"));
    ASSERT_TRUE(_game.Click("OnClickBuy"));
    // No time passes between the two clicks, so the second must already find nothing to click. One
    // purchase of 20 takes 200 of the 1000.
    EXPECT_FALSE(_game.Click("OnClickBuy"));
    EXPECT_TRUE(_game.Run("until 0 tablets == 800\nuntil 0 flashers == 20"));
}

TEST_F(WindowsTest, ARefusedVehicleLeadsToTheStoreAndIsBoughtWithThePack) {
    const VehicleData& vehicle = _game.Get<GameControllerSettings>().VehiclesDataList.at(1);
    const SignalMenuClickVehicleItem click{.VehicleType = vehicle.VehicleType, .IsSelected = true};
    const auto& window = _game.Get<VehicleBuyUIModaleContext>();
    Open(click);
    ASSERT_TRUE(Press("OnClickBuy"));
    // The player has no tablets yet, so the missing amount is the whole price.
    EXPECT_EQ(window.TextDescription.Get(), window.TextPrice.Get());
    ASSERT_TRUE(Press("OnClickGoStoreTablets"));

    // Starts after the refusal. From here to the closed reward window a single credit may be
    // announced, so showing the amount must not add it again.
    const auto& balances = _game.Record<SignalCoreUpdateTablets>();
    ASSERT_TRUE(Press("OnClickBuy"));
    ASSERT_TRUE(Press("OnClickPositive"));
    EXPECT_EQ(_game.Get<SuccessfulPurchaseUIModaleContext>().TextResourceCount.Get(), "+2 000");
    ASSERT_TRUE(Press("OnClickOk"));
    ASSERT_EQ(balances.size(), 1u);
    EXPECT_EQ(balances.back().Count, 2000);

    // The same request again, now that the pack covers the price: buying closes the window and
    // makes the vehicle the current one.
    Open(click);
    ASSERT_TRUE(Press("OnClickBuy"));
    EXPECT_FALSE(IsAnyOpen());
    EXPECT_EQ(_game.Player().CurrentVehicleType(), vehicle.VehicleType);
    Open(click);
    EXPECT_FALSE(_game.Click("OnClickBuy"));
}

TEST_F(WindowsTest, AnAchievementRewardShowsEachCurrencyThatItPays) {
    struct Case {
        int Tablets, Panaceas;
        const char* Count;
        const char* SecondCount;
    };
    const auto& window = _game.Get<ResourceRewardUIModaleContext>();
    // A lone currency takes the first place, panaceas too; the second place is used only when both
    // are paid.
    for (const Case& reward : {Case{250, 0, "250", ""}, Case{0, 3, "3", ""}, Case{250, 1, "250", "1"}}) {
        // The signal carries only this object's address, so the object has to live until the
        // window has been filled and checked.
        const AchievementData achievement{.tabletsReward = reward.Tablets, .panaceaReward = reward.Panaceas};
        _game.Publish(SignalCoreAchievementAward{&achievement});
        _game.Wait(0.6f);
        ASSERT_TRUE(Shows("ResourceReward")) << reward.Count;
        EXPECT_EQ(window.TextResourceCount.Get(), reward.Count);
        EXPECT_EQ(window.IsSecondResource.Get(), *reward.SecondCount != 0) << reward.Count;
        if (window.IsSecondResource.Get()) {
            EXPECT_EQ(window.TextSecondResourceCount.Get(), reward.SecondCount);
        }
        ASSERT_TRUE(Press("OnClickOk"));
    }
}

TEST_F(WindowsTest, AClaimStacksItsRewardOverTheRefreshedAchievements) {
    const auto& window = _game.Get<AchievementsUIModaleContext>();
    _game.Publish(
        SignalCoreAchievement{.AchievementEventType = AchievementEventType::PATHOGENS_KILLER, .Count = 100'000});
    Open<SignalMenuClickAchievements>();
    ASSERT_TRUE(Press("OnClickAchievement"));
    EXPECT_TRUE(Shows("ResourceReward"));
    ASSERT_TRUE(Press("OnClickOk"));
    EXPECT_TRUE(Shows("Achievements"));

    EXPECT_TRUE(window.TextProgress.Get().starts_with("1/"));
    const auto& stars = window.AchievementItems[0].ProgressTogglesItems;
    // One level is done, and it is the last star that is lit, not the first: the levels fill this
    // list from its end.
    EXPECT_FALSE(stars[0].IsDone.Get());
    EXPECT_TRUE(stars[stars.Count() - 1].IsDone.Get());
}

TEST_F(WindowsTest, SettingsActAtOnceAndOfferOnlyTheCommunityPagesThatHaveAnAddress) {
    const auto& sounds = _game.Record<SignalCoreSFXChangeValue>();
    const auto& music = _game.Record<SignalCoreMusicChangeValue>();
    // Set before the window opens. Only this address is given here, and the Facebook button cannot
    // be clicked below.
    _game.Get<ServicesSettings>().VKGroupUrl = "https://vk.example/pulse-road";
    Open<SignalMenuClickSettings>();
    // The drag runs well past the left end of the slider, so the value has to stop at 0, and the
    // music must not change with it.
    ASSERT_TRUE(_game.Run("swipe 0.67 0.245 0.2 0.245 0.3\nwait 0.1"));
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().Value, 0);
    EXPECT_TRUE(music.empty());

    ASSERT_TRUE(Press("OnClickChangeLanguage:ru"));
    EXPECT_EQ(_game.Get<SettingsUIModaleContext>().TextTitle.Get(), "Настройки");
    EXPECT_FALSE(_game.Click("OnClickFacebook"));
    ASSERT_TRUE(Press("OnClickVK"));
    EXPECT_EQ(_game.OpenedUrls(), std::vector<std::string>{"https://vk.example/pulse-road"});
}

TEST_F(WindowsTest, TheProfilesVehicleDrivesInOverThePause) {
    // The run underneath is paused, so the car can only reach its place if its animation does not
    // wait for game time.
    ASSERT_TRUE(_game.Run(
        "click OnClickStartEndlessGame\nuntil 3 state == Play\nwait 1\nback\nuntil 1 screen == PauseContext\nwait 0.5\n"
        "click OnClickProfile\nwait 2.5"));
    engine::SceneObject& car = *_game.Engine().Scene().Root().Find("UICamera/Canvas/Windows/Profile/Body/Street/Car");
    EXPECT_NEAR(engine::RectTransform::Of(car).AnchoredPosition().x, 0, 1);
}

TEST_F(WindowsTest, TheFirstTapOnlyArmsTheEraseButtonAndAnythingElseDisarmsIt) {
    _game.Player().CreditTablets(300);
    const auto& settings = _game.Get<SettingsUIModaleContext>();
    Open<SignalMenuClickSettings>();
    // Waiting, tapping elsewhere, pressing another button and leaving must each disarm it, with
    // the 300 tablets untouched.
    for (const char* elsewhere : {"wait 4.5", "tap 0.5 0.69", "click OnClickChangeLanguage:en", "back"}) {
        if (!Shows("Settings"))
            Open<SignalMenuClickSettings>();
        ASSERT_TRUE(Press("OnClickClearPrefs"));
        EXPECT_TRUE(settings.IsEraseArmed.Get()) << elsewhere;
        ASSERT_TRUE(_game.Run(elsewhere)) << elsewhere;
        EXPECT_FALSE(settings.IsEraseArmed.Get()) << elsewhere;
        EXPECT_EQ(_game.Player().TabletsCount(), 300) << elsewhere;
    }
    // The last round left with back, so the window is opened afresh.
    Open<SignalMenuClickSettings>();
    ASSERT_TRUE(Press("OnClickClearPrefs"));
    // Comes about 0.6 s after the arming press, well before the 4.5 s by which the arming lapses.
    ASSERT_TRUE(_game.Run("click OnClickClearPrefs\nwait 0.1"));
    EXPECT_TRUE(_game.Run("until 0 tablets == 0\nuntil 0 window == \"\"\nuntil 0 tutorial != Complete"));
}

TEST_F(WindowsTest, TheStoresTabsFollowItsPagesAndItsVideoPaysOnce) {
    const auto& store = _game.Get<StoreUIContext>();
    _game.Wait(3);
    Open<SignalMenuClickStorePanaceas>();
    EXPECT_TRUE(store.IsShowPanaceasPanel.Get());
    // Dragging right turns back to the tablets page. It starts on a card, where the release could
    // be taken for a tap.
    ASSERT_TRUE(_game.Run("swipe 0.25 0.55 0.75 0.55 0.3\nwait 1"));
    EXPECT_TRUE(store.IsShowTabletsPanel.Get());
    EXPECT_FALSE(_game.Click("OnClickPositive")) << "a drag that begins on a card buys nothing";

    ASSERT_TRUE(_game.Run("click OnClickRewardedVideo\nuntil 8 window == ResourceReward\nuntil 0 tablets == 200"));
    EXPECT_FALSE(store.IsShowRewardedVideoButton.Get());
}

} // namespace

} // namespace game
