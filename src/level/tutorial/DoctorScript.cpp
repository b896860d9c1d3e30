/*
 * Builds each line from a numbered text key and fills in the patient's name, disease or pronoun
 * where the line needs them.
 */
#include "level/tutorial/DoctorScript.h"

#include "core/utils/StringExtensions.h"
#include "level/GameControllerSettings.h"
#include "progress/language/LocalizationManager.h"
#include "progress/levels/PlayerLevelsData.h"

namespace game {

std::string DoctorScript::Text(DoctorLine line) const {
    // `Medicine` is 4 and gives `TK_TUTORIAL_DOCTOR_DESC_4`, so reordering `DoctorLine` shifts the
    // texts.
    const std::string key = fmt::format("TK_TUTORIAL_DOCTOR_DESC_{}", static_cast<int>(line));
    if (line == DoctorLine::Patient) {
        const DiseaseType disease = _gameSettings.LevelsDataList[_currentLevelData.LevelId].DiseaseType;
        // The patient's name is a text key itself and is localized before it goes into the line.
        return _strings.Localize(key, _strings.Localize(_currentLevelData.PatientName()),
                                 _localization.GetDiseaseName(disease));
    }
    if (line == DoctorLine::SetOff) {
        const bool isFemale = _currentLevelData.GenderType() == GenderType::Female;
        return _strings.Localize(key, _strings.Localize(isFemale ? "TK_HER_NAME" : "TK_HIM_NAME"));
    }
    return _strings.Localize(key);
}

} // namespace game
