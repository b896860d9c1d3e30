#pragma once

#include "engine/binding/Property.h"
#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"

namespace engine {
class Tweens;
}

namespace game {

class AdvertisementController;
class GameCountersData;
class GameOverUIContext;
class PlayerData;
struct CoreStateData;
struct SignalCoreRewardedVideoFinished;

/// Fills the results screen when a run is lost for good, and counts its tablets up after the doubling video.
class GameOverUIContextController final : public engine::Disposable {
public:
    GameOverUIContextController(GameOverUIContext& context, engine::SignalBus& signalBus,
                                const GameCountersData& counters, const PlayerData& playerData,
                                const AdvertisementController& advertisement, const CoreStateData& coreStateData,
                                engine::Tweens& tweens);

    void Dispose() override { _subscriptions.Clear(); }

private:
    void ShowResults();
    void OnVideoFinished(const SignalCoreRewardedVideoFinished& video);
    bool CanOfferDoubling() const;
    void Count(engine::TextProperty& text, int from, int to, float delay);

    GameOverUIContext& _context;
    const GameCountersData& _counters;
    const PlayerData& _playerData;
    const AdvertisementController& _advertisement;
    const CoreStateData& _coreStateData;
    engine::Tweens& _tweens;
    engine::Subscriptions _subscriptions;
};

} // namespace game
