#include "core/signals/MenuSignals.h"
#include "services/ServicesGame.h"
#include "services/ServicesSettings.h"

namespace game {
namespace {

using enum BaseUIContextType;

/// The shipped settings name no store page, and the game asks for no rating without one.
void OfferStorePage(ServicesGame& game) {
    game.Get<ServicesSettings>().StorePageUrl = "https://store.example/pulse-road";
}

void ReturnToMenu(ServicesGame& game, BaseUIContextType from = VehicleMenuContext) {
    game.Publish(SignalMenuStateChange{.CurrentContextType = MainMenuContext, .LastContextType = from});
}

bool IsAsked(ServicesGame& game, BaseUIContextType from = VehicleMenuContext) {
    ReturnToMenu(game, from);
    return game.Answer("OnClickDismiss");
}

TEST(RatingTest, AsksFromTheSixthGameOnTheWayBackFromTheGarageUntilItIsAnswered) {
    ServicesGame game;
    OfferStorePage(game);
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
        OfferStorePage(game);
        ReturnToMenu(game);
        ASSERT_TRUE(game.Answer(isRated ? "OnClickPositive" : "OnClickNegative"));

        const std::string page = game.Get<ServicesSettings>().StorePageUrl;
        EXPECT_EQ(game.OpenedUrls(), std::vector(isRated ? 1 : 0, page));
        EXPECT_FALSE(IsAsked(game));
    }
}

TEST(RatingTest, NeverAsksWithoutAStorePage) {
    ServicesGame game({.Preferences = {{"GamesPlayedCount", "6"}}});
    EXPECT_FALSE(IsAsked(game));
}

TEST(RatingTest, LaterWaitsForMoreThanADay) {
    constexpr std::int64_t Start = 1'800'000'000;
    const engine::TemporaryDirectory directory;
    {
        ServicesGame game(
            {.DataDirectory = directory.Path(), .Preferences = {{"GamesPlayedCount", "6"}}, .StartTime = Start});
        OfferStorePage(game);
        ReturnToMenu(game);
        ASSERT_TRUE(game.Answer("OnClickNeutral"));
    }
    ServicesGame nextDay({.DataDirectory = directory.Path(), .StartTime = Start + 86400});
    OfferStorePage(nextDay);
    EXPECT_FALSE(IsAsked(nextDay));
    nextDay.Wait(1);
    EXPECT_TRUE(IsAsked(nextDay));
}

} // namespace
} // namespace game
