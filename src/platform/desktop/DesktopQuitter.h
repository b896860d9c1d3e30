#pragma once

#include "platform/Quitter.h"

namespace engine {
class Engine;
class TextTables;
} // namespace engine

namespace platform {

class AlertDialogs;

/// Asks "Quit?" and stops the game on yes, once this frame is over. What is stored reaches the disk as on closing the
/// window.
class DesktopQuitter final : public Quitter {
public:
    DesktopQuitter(AlertDialogs& dialogs, engine::Engine& engine, const engine::TextTables& texts)
        : _dialogs(dialogs), _engine(engine), _texts(texts) {}

    void Quit() override;

private:
    AlertDialogs& _dialogs;
    engine::Engine& _engine;
    const engine::TextTables& _texts;
};

} // namespace platform
