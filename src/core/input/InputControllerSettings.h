#pragma once

namespace engine {
class Fields;
} // namespace engine

namespace game {

/// Which gestures write a debug line for each update, from assets/settings/input.json.
struct InputControllerSettings {
    bool IsShowDebugLogsTap = false;
    bool IsShowDebugLogsDrag = false;
    bool IsShowDebugLogsLongPress = false;

    void Load(engine::Fields& fields);
};

} // namespace game
