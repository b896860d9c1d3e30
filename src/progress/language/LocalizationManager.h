#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "level/MissionType.h"
#include "progress/GenderType.h"
#include "progress/language/LanguageCodeType.h"
#include "progress/vehicles/VehicleType.h"
#include "world/diseases/DiseaseType.h"

namespace engine {
class Preferences;
class Random;
class TextTables;
} // namespace engine

namespace game {

class AsyncProcessor;
class StringExtensions;

/// Chooses the language, stores the choice and announces each change. Also knows the texts that depend on game data.
class LocalizationManager final : public engine::Initializable, public engine::Disposable {
public:
    /// The highest number of a disease's facts, which count from 0.
    static constexpr int DISEASE_FACTS_COUNT = 10;
    /// The highest number of a gender's patient names, which count from 0.
    static constexpr int PATIENT_NAMES_COUNT = 10;
    static constexpr std::string_view PREFS_LANGUAGE_CODE = "LanguageCode";

    LocalizationManager(engine::TextTables& languageManager, engine::SignalBus& signalBus,
                        AsyncProcessor& asyncProcessor, const StringExtensions& texts, engine::Preferences& preferences,
                        engine::Random& random);

    /// One frame later, chooses the stored language, else the device's, else English.
    void Initialize() override;
    void Dispose() override;

    /// The stored choice; `None` when there is none.
    LanguageCodeType GetCurrentLanguageCode() const;

    std::string GetVehicleName(VehicleType vehicleType) const;
    std::string GetDiseaseName(DiseaseType diseaseType) const;
    /// A first attempt always gets the disease's first fact.
    std::string GetRandomDiseaseFact(DiseaseType diseaseType, int attempt) const;
    /// The name itself when `isLocalize`, else its text key.
    std::string GetRandomName(GenderType genderType, bool isLocalize) const;
    /// With a placeholder for the mission's count; fill it with `StringExtensions::Format`.
    std::string GetMissionTitle(MissionType missionType) const;
    /// Completes a title that ends in the stem of "pathogen" with the ending that the count needs.
    std::string GetPathogensDeclension(const std::string& title, int pathogensCount) const;

private:
    void InitLanguage(LanguageCodeType langCode);
    LanguageCodeType StartLanguage() const;
    void OnChangeLanguage();

    engine::TextTables& _languageManager;
    engine::SignalBus& _signalBus;
    AsyncProcessor& _asyncProcessor;
    const StringExtensions& _texts;
    engine::Preferences& _preferences;
    engine::Random& _random;
    engine::Connection _languageChanged;
    engine::Subscriptions _subscriptions;
    bool _isInitLanguageChangeFlag = true;
};

} // namespace game
