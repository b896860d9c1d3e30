#include "core/signals/MenuSignals.h"
#include "services/ServicesGame.h"
#include "services/ServicesSettings.h"

namespace game {
namespace {

using enum BaseUIContextType;

void ReturnToMenu(ServicesGame& game, BaseUIContextType from = VehicleMenuContext) {
    game.Publish(SignalMenuStateChange{.CurrentContextType = MainMenuContext, .LastContextType = from});
}

bool IsAsked(ServicesGame& game, BaseUIContextType from = VehicleMenuContext) {
    ReturnToMenu(game, from);
    return game.Answer("OnClickDismiss");
}

TEST(RatingTest, AsksFromTheSixthGameOnTheWayBackFromTheGarageUntilItIsAnswered) {
    ServicesGame game;
    game.Player().SetPlayedGamesCount(5);
    EXPECT_FALSE(IsAsked(game));
    game.Player().SetPlayedGamesCount(6);
    EXPECT_FALSE(IsAsked(game, none));
    EXPECT_TRUE(IsAsked(game));
    EXPECT_TRUE(IsAsked(game));
}

TEST(RatingTest, RateOpensTheStorePageAndNeitherItNorARefusalIsAskedAgain) {
    for (const bool isRated : {true, false}) {
        ServicesGame game({.Preferences = {{"GamesPlayedCount", "6"}}});
        ReturnToMenu(game);
        ASSERT_TRUE(game.Answer(isRated ? "OnClickPositive" : "OnClickNegative"));

        const std::string page = "market://details?id=" + game.Get<ServicesSettings>().ApplicationIdentifier;
        EXPECT_EQ(game.OpenedUrls(), std::vector(isRated ? 1 : 0, page));
        EXPECT_FALSE(IsAsked(game));
    }
}

TEST(RatingTest, LaterWaitsForMoreThanADay) {
    constexpr std::int64_t Start = 1'800'000'000;
    const engine::TemporaryDirectory directory;
    {
        ServicesGame game(
            {.DataDirectory = directory.Path(), .Preferences = {{"GamesPlayedCount", "6"}}, .StartTime = Start});
        ReturnToMenu(game);
        ASSERT_TRUE(game.Answer("OnClickNeutral"));
    }
    ServicesGame nextDay({.DataDirectory = directory.Path(), .StartTime = Start + 86400});
    EXPECT_FALSE(IsAsked(nextDay));
    nextDay.Wait(1);
    EXPECT_TRUE(IsAsked(nextDay));
}

} // namespace
} // namespace game
