#include <filesystem>

#include "core/signals/EconomySignals.h"
#include "core/signals/PlayServicesSignals.h"
#include "core/signals/RunSignals.h"
#include "engine/scene/Scene.h"
#include "engine/storage/LocalDisk.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SignedPreferences.h"
#include "engine/ui/graphics/Text.h"
#include "level/GameCountersData.h"
#include "progress/cloud/PlayerCloudData.h"
#include "services/ServicesGame.h"
#include "services/play/GooglePlayServicesController.h"

namespace game {
namespace {

constexpr VehicleType Bought = VehicleType::Gurney;

/// Several starts of the game on one data directory.
class PlayServicesTest : public testing::Test {
protected:
    ServicesGame& Restart() {
        Game.reset();
        return Game.emplace(playtest::SessionOptions{.DataDirectory = Directory.Path()});
    }

    static PlayerCloudData Progress(int bestScore) {
        PlayerCloudData record;
        record.VehiclesWalletList = {{VehicleType::Ambulance}, {Bought}};
        record.BestScore = bestScore;
        record.PlayedGamesCount = 12;
        return record;
    }

    static void Save(TestGame& game, const PlayerCloudData& record) {
        game.Get<engine::SignalBus>().Publish(SignalCoreSaveToPlayServicesCloud{&record});
    }

    void SaveAndLosePreferences() {
        Save(Restart(), Progress(900));
        Game->Settle();
        LosePreferences();
    }

    void LosePreferences() {
        Game.reset();
        for (const char* name : {"/preferences.json", "/preferences.json.bak"})
            std::filesystem::remove(Directory.Path() + name);
    }

    std::string SavedGamesFile() {
        std::string content;
        Disk.Read(SavedGamesPath, content);
        return content;
    }

    bool IsSignedIn() { return Game->Get<GooglePlayServicesController>().IsSignedIn(); }

    engine::TemporaryDirectory Directory;
    engine::LocalDisk Disk;
    const std::string SavedGamesPath = Directory.Path() + "/saved-games.json";
    std::optional<ServicesGame> Game;
};

TEST_F(PlayServicesTest, ProgressComesBackAfterThePreferencesAreLost) {
    PlayerData& played = Restart().Player();
    played.SetBestScore(900);
    played.SetPlayedGamesCount(12);
    Game->Get<PrefsManager>().SavePlayerVehicleWalletList(Progress(0).VehiclesWalletList);
    Restart();
    LosePreferences();

    const PlayerData& restored = Restart().Player();
    EXPECT_FALSE(restored.IsVehicleLocked(Bought));
    EXPECT_EQ(restored.BestScore(), 900);
    EXPECT_EQ(restored.PlayedGamesCount(), 12);
    EXPECT_EQ(Game->Engine().Log().ErrorCount(), 0);
}

TEST_F(PlayServicesTest, AFreshProfileNeverOverwritesASaveThatItHasNotRead) {
    SaveAndLosePreferences();
    const std::string saved = SavedGamesFile();
    {
        TestGame fresh({.DataDirectory = Directory.Path()});
        Save(fresh, {});
        fresh.Wait(0.3f);
        EXPECT_EQ(fresh.Get<PlayerData>().BestScore(), 900);
    }
    EXPECT_EQ(SavedGamesFile(), saved);
}

TEST_F(PlayServicesTest, TheLastOfASaveInEveryFrameIsKept) {
    Restart();
    for (int score = 1; score <= 20; ++score) {
        Save(*Game, Progress(score));
        Game->RunFrame();
    }
    Game->Settle();
    EXPECT_EQ(Game->Engine().Log().ErrorCount(), 0);
    LosePreferences();

    EXPECT_EQ(Restart().Player().BestScore(), 20);
}

TEST_F(PlayServicesTest, ASaveThatIsDamagedForgedOrUnderAnotherKeyIsLoggedAndLeftAlone) {
    engine::Preferences scratch;
    engine::SignedPreferences otherCipher(scratch);
    otherCipher.SetKeys(std::vector<std::string>{"another", "pair"});
    const auto& cipher = Restart().Get<engine::SignedPreferences>();
    const std::string json = Progress(900).ToJson();
    std::string altered = cipher.Encrypt(json);
    altered[40] = altered[40] == 'a' ? 'b' : 'a';

    for (const std::string& payload : {cipher.Encrypt(json).substr(0, 30), altered, otherCipher.Encrypt(json),
                                       cipher.Encrypt("no record"), std::string("{\\\"BestScore\\\":900}")}) {
        SCOPED_TRACE(payload);
        Game.reset();
        const std::string file = R"({"PlayerData": ")" + payload + "\"}";
        Disk.Write(SavedGamesPath, file);

        EXPECT_EQ(Restart().Player().BestScore(), 0);
        EXPECT_TRUE(Game->Player().IsVehicleLocked(Bought));
        Save(*Game, {});
        Game->Settle();
        EXPECT_EQ(Game->Logged("[warning] GPS_CloudManager->Error reading game").size(), 1u);
        Game.reset();
        EXPECT_EQ(SavedGamesFile(), file);
    }
}

TEST_F(PlayServicesTest, ATornFileOfSavedGamesGivesWayToItsLastGoodCopy) {
    SaveAndLosePreferences();
    Save(Restart(), Progress(950));
    Game->Settle();
    LosePreferences();
    Disk.Write(SavedGamesPath, SavedGamesFile().substr(0, 20));

    EXPECT_EQ(Restart().Player().BestScore(), 900);
    EXPECT_EQ(Game->Logged("saved-games.json is damaged").size(), 1u);
}

TEST_F(PlayServicesTest, ASignOutIsAskedFirstAndRememberedUntilThePlayerSignsInAgain) {
    SaveAndLosePreferences();
    Restart().Publish(SignalCoreInputConnectPlayServices{});
    ASSERT_TRUE(Game->Answer("Stay signed in"));
    EXPECT_TRUE(IsSignedIn());
    Game->Publish(SignalCoreInputConnectPlayServices{});
    ASSERT_TRUE(Game->Answer("Sign out"));
    EXPECT_FALSE(IsSignedIn());
    LosePreferences();

    Restart().Publish(SignalCoreInputConnectPlayServices{});
    ASSERT_TRUE(Game->Answer("OnClickNegative"));
    EXPECT_FALSE(IsSignedIn());
    EXPECT_EQ(Game->Player().BestScore(), 0);

    Game->Publish(SignalMenuClickShowLeaderboards{});
    ASSERT_TRUE(Game->Answer("OnClickPositive"));
    EXPECT_EQ(Game->Player().BestScore(), 900);
    EXPECT_TRUE(Restart().Logged("SignInNoSilent").empty());
    EXPECT_TRUE(IsSignedIn());
}

TEST_F(PlayServicesTest, OnlyNewRecordsReachTheLeaderboardWhichOutlivesARestart) {
    Restart();
    Game->Publish(SignalCoreBestScore{.BestScore = 700});
    Game->Get<GameCountersData>().CurrentScore = 650;
    Game->Publish(SignalCoreGameOver{});
    Game->Publish(SignalCoreBestScore{.BestScore = 12345});
    Restart().Publish(SignalMenuClickShowLeaderboards{});
    Game->Settle();

    std::vector<std::string> scores;
    for (engine::SceneObject* row :
         Game->Engine().Scene().Require("DesktopPanels/Canvas/Leaderboard/Window/Rows").Children())
        scores.push_back(row->Find("Score")->RequireComponent<engine::Text>().Shown());
    EXPECT_EQ(scores, (std::vector<std::string>{"12 345", "700"}));
    EXPECT_TRUE(Game->Click("OnClickDismiss"));
}

} // namespace
} // namespace game
