#pragma once

namespace engine {
class SignalBus;
} // namespace engine

namespace game {

/// Application state, player data, input and services.
void DeclareCoreSignals(engine::SignalBus& signalBus);
/// What happens inside a run.
void DeclareGameSignals(engine::SignalBus& signalBus);
/// Clicks, screens and windows.
void DeclareMenuSignals(engine::SignalBus& signalBus);

} // namespace game
