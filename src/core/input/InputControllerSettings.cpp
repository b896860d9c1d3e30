/*
 * Fills the gesture debug switches by field name; a renamed key here has to be renamed in the
 * settings data too.
 */
#include "core/input/InputControllerSettings.h"

#include "engine/data/Fields.h"

namespace game {

void InputControllerSettings::Load(engine::Fields& fields) {
    fields.Read("IsShowDebugLogsTap", IsShowDebugLogsTap);
    fields.Read("IsShowDebugLogsDrag", IsShowDebugLogsDrag);
    fields.Read("IsShowDebugLogsLongPress", IsShowDebugLogsLongPress);
}

} // namespace game
