#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace game {

class FlasherBuyUIModaleContext;
class PlayerData;
class StringExtensions;
struct GameControllerSettings;

/// Counts the packs of flashers that the player chooses. The count can stand one pack beyond what the tablets pay for,
/// which shows how many are missing, but never more.
class FlasherBuyUIModaleContextController final : public engine::Disposable {
public:
    FlasherBuyUIModaleContextController(FlasherBuyUIModaleContext& context, engine::SignalBus& signalBus,
                                        const GameControllerSettings& gameSettings, const PlayerData& playerData,
                                        const StringExtensions& texts);

    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnShow();
    void OnBuy();
    void OnChangeFlashers(bool isIncrease);

    // For the chosen packs.
    int Flashers() const;
    int Cost() const;
    bool IsAffordable() const;

    FlasherBuyUIModaleContext& _context;
    engine::SignalBus& _signalBus;
    const GameControllerSettings& _gameSettings;
    const PlayerData& _playerData;
    const StringExtensions& _texts;
    int _packsCount = 1;
    engine::Subscriptions _subscriptions;
};

} // namespace game
