/*
 * Switches the language and builds text keys for names, facts and titles. A choice, from the
 * start-up routine or from a signal, goes through `InitLanguage`, which stores the code and
 * switches the text tables. The tables' own change event then leads back to `OnChangeLanguage`,
 * which tells the rest of the game, so a switch made directly on the tables is announced too.
 */
#include "progress/language/LocalizationManager.h"

#include <utility>

#include "core/signals/SettingsSignals.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/StringExtensions.h"
#include "core/utils/Utils.h"
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/text/TextTables.h"
#include "progress/language/KeyName.h"

namespace game {

namespace {

// An unknown code reads as `None`, the same as no choice, so callers have one case to handle.
LanguageCodeType ParseLanguage(std::string_view code) {
    return engine::ParseEnum<LanguageCodeType>(code).value_or(LanguageCodeType::None);
}

// The teens are tested before the last digit: 12 gives "ов" although it ends in 2. Further, 1 and
// 21 give no ending, 3 and 22 give "а", and 5 and 20 give "ов".
std::string_view RussianEnding(int count) {
    const int lastDigit = count % 10;
    if ((count >= 10 && count <= 20) || lastDigit == 0 || lastDigit >= 5)
        return "ов";
    return lastDigit >= 2 ? "а" : "";
}

} // namespace

LocalizationManager::LocalizationManager(engine::TextTables& languageManager, engine::SignalBus& signalBus,
                                         AsyncProcessor& asyncProcessor, const StringExtensions& texts,
                                         engine::Preferences& preferences, engine::Random& random)
    : _languageManager(languageManager),
      _signalBus(signalBus),
      _asyncProcessor(asyncProcessor),
      _texts(texts),
      _preferences(preferences),
      _random(random),
      _languageChanged(languageManager.LanguageChanged.Listen([this] { OnChangeLanguage(); })) {
    // A signal that carries `None` makes the start choice again instead of clearing the language.
    _subscriptions.Add<SignalCoreInputChangeLanguage>(
        signalBus, [this](const auto& signal) { InitLanguage(signal.LanguageCodeType); });
}

void LocalizationManager::Initialize() {
    // A language picked by signal during the wait is already stored, so this late call finds it
    // and keeps it.
    _asyncProcessor.StartRoutine(Utils::WaitForFrame([this] { InitLanguage(LanguageCodeType::None); }));
}

void LocalizationManager::Dispose() {
    _languageChanged.Reset();
    _subscriptions.Clear();
}

LanguageCodeType LocalizationManager::GetCurrentLanguageCode() const {
    return ParseLanguage(_preferences.GetString(PREFS_LANGUAGE_CODE));
}

std::string LocalizationManager::GetVehicleName(VehicleType vehicleType) const {
    return _texts.Localize(fmt::format("TK_VEHICLE_{}_NAME", KeyName(vehicleType)));
}

std::string LocalizationManager::GetDiseaseName(DiseaseType diseaseType) const {
    return _texts.Localize(fmt::format("TK_DISEASE_{}_NAME", KeyName(diseaseType)));
}

std::string LocalizationManager::GetRandomDiseaseFact(DiseaseType diseaseType, int attempt) const {
    // The `+ 1` lets the highest number, 10, come up as well, which makes eleven facts.
    const int fact = attempt == 1 ? 0 : _random.Range(0, DISEASE_FACTS_COUNT + 1);
    return _texts.Localize(fmt::format("TK_DISEASE_FACT_{}_DESC_{}", KeyName(diseaseType), fact));
}

std::string LocalizationManager::GetRandomName(GenderType genderType, bool isLocalize) const {
    // The bare key is not tied to a language, so it can be kept and localized later.
    const std::string key =
        fmt::format("TK_{}_PATIENT_NAME_{}", KeyName(genderType), _random.Range(0, PATIENT_NAMES_COUNT + 1));
    return isLocalize ? _texts.Localize(key) : key;
}

std::string LocalizationManager::GetMissionTitle(MissionType missionType) const {
    // Other missions have no title; they get this fixed word, which is not looked up in the text
    // tables.
    if (missionType != MissionType::Complete_Level)
        return "NONE";
    return _texts.Localize(fmt::format("TK_MISSION_{}_TITLE", KeyName(missionType)));
}

std::string LocalizationManager::GetPathogensDeclension(const std::string& title, int pathogensCount) const {
    // The language shown, which outlives the stored choice when the preferences are cleared.
    if (ParseLanguage(_languageManager.CurrentLanguage()) == LanguageCodeType::ru)
        return title + std::string(RussianEnding(pathogensCount));
    // Every language but Russian follows the English rule.
    return pathogensCount > 1 ? title + "s" : title;
}

// `None` is resolved before anything is stored, so the preferences receive the code of a real
// language.
void LocalizationManager::InitLanguage(LanguageCodeType langCode) {
    const std::string_view code = engine::EnumName(langCode == LanguageCodeType::None ? StartLanguage() : langCode);
    // Stored before the switch, so that a listener that reads `GetCurrentLanguageCode` during the
    // change gets the new language.
    _preferences.SetString(PREFS_LANGUAGE_CODE, code);
    _languageManager.ChangeLanguage(code);
}

LanguageCodeType LocalizationManager::StartLanguage() const {
    if (const LanguageCodeType stored = GetCurrentLanguageCode(); stored != LanguageCodeType::None)
        return stored;
    // A device language outside the enumeration, such as German, ends in English.
    const LanguageCodeType device = ParseLanguage(_languageManager.DeviceLanguage().value_or(""));
    return device == LanguageCodeType::None ? LanguageCodeType::en : device;
}

void LocalizationManager::OnChangeLanguage() {
    // `std::exchange` hands out the flag and clears it in one step, so the first change alone is
    // marked as the initial one.
    _signalBus.Publish(SignalCoreChangeLanguage{.LanguageManager = &_languageManager,
                                                .IsInitChange = std::exchange(_isInitLanguageChangeFlag, false)});
}

} // namespace game
