/*
 * Checks how the language is chosen, announced and stored, and which texts the manager builds in
 * it. The fixture's manager shares the container's signal bus and preferences, so a published
 * language request shows up both in recorded signals and in the stored code. The choice at startup
 * needs its own preferences and device language for each case, so that test builds separate
 * managers.
 */
#include "progress/language/LocalizationManager.h"
#include "core/signals/SettingsSignals.h"
#include "core/utils/StringExtensions.h"
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/text/TextTables.h"
#include "support/CoreFixture.h"

namespace game {

namespace {

class LocalizationManagerTest : public CoreFixture {
protected:
    LocalizationManagerTest()
        : CoreFixture([](engine::Container& container) {
              container.BindSingle<StringExtensions>();
              container.BindSingle<LocalizationManager>();
          }) {}

    LocalizationManager& Manager = Get<LocalizationManager>();
    engine::Preferences& Stored = Get<engine::Preferences>();
};

TEST_F(LocalizationManagerTest, StartsInTheStoredLanguageElseTheDevicesElseEnglish) {
    const std::array<const char*, 3> cases[] = {
        {"", "ru", "ru"}, {"", "de", "en"}, {"en", "ru", "en"}, {"ru", "en", "ru"}, {"RU?", "en", "en"}};
    for (const auto& [stored, device, chosen] : cases) {
        engine::Preferences preferences;
        preferences.SetString("LanguageCode", stored);
        engine::TextTables tables(Game.Engine.Assets(), device);
        LocalizationManager manager(tables, Get<engine::SignalBus>(), Get<AsyncProcessor>(), Get<StringExtensions>(),
                                    preferences, Get<engine::Random>());
        manager.Initialize();
        Game.RunFrames(1);
        EXPECT_EQ(tables.CurrentLanguage(), chosen) << stored << " on " << device;
        EXPECT_EQ(preferences.GetString("LanguageCode"), chosen);
    }
}

TEST_F(LocalizationManagerTest, MarksOnlyTheFirstChangeAsTheInitialOne) {
    // Recording has to begin before the first frame, because that frame brings the initial change.
    const auto& changes = Record<SignalCoreChangeLanguage>();
    Game.RunFrames(1);
    Publish(SignalCoreInputChangeLanguage{LanguageCodeType::ru});

    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].IsInitChange);
    EXPECT_FALSE(changes[1].IsInitChange);
    EXPECT_EQ(Stored.GetString("LanguageCode"), "ru");
}

TEST_F(LocalizationManagerTest, DeclinesPathogensEvenAfterThePreferencesAreCleared) {
    EXPECT_EQ(Manager.GetPathogensDeclension("pathogen", 1), "pathogen");
    EXPECT_EQ(Manager.GetPathogensDeclension("pathogen", 2), "pathogens");

    Publish(SignalCoreInputChangeLanguage{LanguageCodeType::ru});
    // Clearing removes the stored code while Russian stays in use, so the endings must follow the
    // current language.
    Stored.DeleteAll();
    // The last digit picks the ending, except from 11 to 14: 21 goes with 1 and 22 with 3, but 11
    // and 14 go with 5.
    const std::pair<int, const char*> endings[] = {{1, ""},   {21, ""},   {3, "а"},   {22, "а"},
                                                   {5, "ов"}, {11, "ов"}, {14, "ов"}, {30, "ов"}};
    for (const auto& [count, ending] : endings)
        EXPECT_EQ(Manager.GetPathogensDeclension("", count), ending) << count;
}

TEST_F(LocalizationManagerTest, EveryKeyThatItBuildsHasAText) {
    std::string texts = Manager.GetMissionTitle(MissionType::Complete_Level);
    for (const VehicleType vehicle : engine::EnumValues<VehicleType>())
        texts += Manager.GetVehicleName(vehicle);
    // Names are drawn at random, so 99 rounds reach many more keys than one would.
    for (int attempt = 1; attempt < 100; ++attempt) {
        for (const DiseaseType disease : engine::EnumValues<DiseaseType>())
            texts += Manager.GetDiseaseName(disease) + Manager.GetRandomDiseaseFact(disease, attempt);
        texts += Manager.GetRandomName(GenderType::Male, true) + Manager.GetRandomName(GenderType::Female, true);
    }
    EXPECT_EQ(texts.find("##"), std::string::npos);
}

} // namespace

} // namespace game
