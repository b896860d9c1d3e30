/*
 * Checks how stored values are read back when they are out of range, edited, malformed or
 * complete. Prefs and the tests work on the same Stored object, so a test can write a raw value
 * beneath Prefs and see what its getters make of it. The level and cloud records are read and
 * written by classes of their own and are tested here for the same tolerance and for an unchanged
 * stored form.
 */
#include <climits>

#include <gtest/gtest.h>

#include "core/installers/CoreInstallerSettings.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SignedPreferences.h"
#include "progress/cloud/PlayerCloudData.h"
#include "progress/levels/PlayerLevelsData.h"
#include "progress/prefs/PrefsManager.h"

namespace game {

namespace {

// The order of the members matters: Signed is built on Stored, and Prefs on both.
class PrefsManagerTest : public testing::Test {
protected:
    CoreInstallerSettings Settings{.DefaultVehicleType = VehicleType::Gurney};
    engine::Preferences Stored;
    engine::SignedPreferences Signed{Stored};
    PrefsManager Prefs{Settings, Stored, Signed};
};

TEST_F(PrefsManagerTest, BalancesStopAtZeroAndAtTheLargestInteger) {
    Prefs.CreditTablets(30);
    Prefs.DebitTablets(50);
    // The default of -1 tells a stored 0 from a missing value.
    EXPECT_EQ(Stored.GetInt("TabletsCount", -1), 0);

    Prefs.CreditPanaceas(INT_MAX - 1);
    Prefs.CreditPanaceas(5);
    EXPECT_EQ(Prefs.GetPanaceasCount(), INT_MAX);
}

TEST_F(PrefsManagerTest, AnEditResetsOnlyTheVerifiedValues) {
    Prefs.CreditPanaceas(2);
    Prefs.CreditFlashers(2);
    Prefs.SetReanimationPrice(20);
    // Writing straight to Stored bypasses Signed. Panaceas then fall to 0 and the price rises to
    // INT_MAX, so neither edit gains the player anything, while flashers are not verified and keep
    // the 9.
    for (const char* key : {"PanaceasCount", "FlashersCount", "ReanimationPrice"})
        Stored.SetInt(key, 9);

    EXPECT_EQ(Prefs.GetPanaceasCount(), 0);
    EXPECT_EQ(Prefs.GetFlashersCount(), 9);
    EXPECT_EQ(Prefs.GetReanimationPrice(), INT_MAX);
}

TEST_F(PrefsManagerTest, AnInvalidValueFallsBackOrIsClamped) {
    Stored.SetString("CurrentVehicle", "Submarine");
    Stored.SetInt("TutorialStep", 99);
    Stored.SetInt("TabletsCount", -5);
    Stored.SetFloat("MusicVolume", 7);
    Stored.SetString("SFXVolume", "loud");
    Stored.SetString("AchievementsData", "[{\"level\":");
    // Two of the five entries remain: 30 is no known vehicle, 7 is not an object, and the second 3
    // is a duplicate. The 0 is Ambulance and moves up to index 1.
    Stored.SetString("PlayerVehiclesWalletList",
                     R"([{"VehicleType":3},{"VehicleType":30},7,{"VehicleType":3},{"VehicleType":0}])");

    EXPECT_EQ(Prefs.GetCurrentVehicle(), VehicleType::Gurney);
    EXPECT_EQ(Prefs.GetTutorialStep(), TutorialStepType::Complete);
    EXPECT_EQ(Prefs.GetTabletsCount(), 0);
    EXPECT_EQ(Prefs.GetMusicVolume(), 1);
    EXPECT_EQ(Prefs.GetSFXVolume(), 0.75f);
    EXPECT_TRUE(Prefs.GetPlayerAchievementsDataList().empty());
    ASSERT_EQ(Prefs.GetPlayerVehicleWalletList().size(), 2u);
    EXPECT_EQ(Prefs.GetPlayerVehicleWalletList()[1].VehicleType, VehicleType::Ambulance);
}

TEST_F(PrefsManagerTest, RecordsKeepTheirStoredForms) {
    const std::string levels =
        R"({"LevelsDataList":[{"Attempt":0,"CompletedCount":1,"AllAttempts":4,"PatientName":null,"Age":0,"GenderType":0},)"
        R"({"Attempt":2,"CompletedCount":0,"AllAttempts":0,"PatientName":"TK_ANN","Age":31,"GenderType":1}],)"
        R"("LevelId":1,"Attempt":2,"PatientName":"TK_ANN","Age":31,"GenderType":1,"IsFirstNewbieGameLaunch":false})";
    Stored.SetString("LevelsData", levels);
    PlayerLevelsData(Stored, 5).Save();
    // The comparison is exact, so key order, the null name and the absence of spaces are part of
    // the stored form.
    EXPECT_EQ(Stored.GetString("LevelsData"), levels);

    const std::string achievements = R"([{"level":1,"eventName":"CAR_PARK","value":3}])";
    Stored.SetString("AchievementsData", achievements);
    Prefs.SetAchievementsDataList(Prefs.GetPlayerAchievementsDataList());
    EXPECT_EQ(Stored.GetString("AchievementsData"), achievements);

    const std::string cloud =
        R"({"PlayedGamesCount":8,"VehiclesWalletList":[{"VehicleType":29,"PlayedGamesCount":0}],"BestScore":12,"CloudDataType":0})";
    EXPECT_EQ(PlayerCloudData::FromJson(cloud).value().ToJson(), cloud);
    EXPECT_FALSE(PlayerCloudData::FromJson("{"));
}

TEST_F(PrefsManagerTest, TheCurrentLevelIsAlwaysOneThatExistsAndWasReached) {
    // The level is held between 0 and the last index that both the stored list and the game's
    // three levels have. 1e30 with two stored entries gives 1, even though one is not an object,
    // and 4 with five entries gives 2.
    const std::pair<const char*, int> cases[] = {{"", 0},
                                                 {"[[", 0},
                                                 {R"({"LevelId":2})", 0},
                                                 {R"({"LevelsDataList":[{},{}],"LevelId":-3})", 0},
                                                 {R"({"LevelsDataList":[{},"?"],"LevelId":1e30})", 1},
                                                 {R"({"LevelsDataList":[{},{},{},{},{}],"LevelId":4})", 2}};
    for (const auto& [text, levelId] : cases) {
        Stored.SetString("LevelsData", text);
        PlayerLevelsData levels(Stored, 3);
        levels.IncreaseAttempts();
        EXPECT_EQ(levels.LevelId, levelId) << text;
        EXPECT_EQ(levels.Attempt(), levels.IsFirstNewbieGameLaunch() ? 0 : 1) << text;
    }
}

} // namespace

} // namespace game
