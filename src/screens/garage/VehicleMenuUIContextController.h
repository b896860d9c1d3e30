#pragma once

#include <memory>
#include <vector>

#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/data/DataNode.h"
#include "engine/scene/Component.h"
#include "engine/signals/Subscriptions.h"
#include "screens/garage/ItemVehicleContextData.h"

namespace game {

class PlayerData;
class SnapScrollView;
struct CoreStateData;
struct GameControllerSettings;

/// Puts a copy of "CardTemplate" for each vehicle of the catalogue on the garage's carousel, and announces the one
/// that is centred. The last owned vehicle to be centred is the one that drives. The copies are made when the garage
/// opens and go when the player leaves it, other than for the store; the cards' data stays.
class VehicleMenuUIContextController final : public engine::Component,
                                             public engine::Initializable,
                                             public engine::Disposable {
public:
    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void Initialize() override;
    void Dispose() override;

private:
    void Subscribe();
    void MakeCards(engine::Container& container);
    void BuildCardObjects();
    void DestroyCardObjects();
    void FillCards();
    void SetupVehicleItem(int index);
    void OnClickPlay();
    void PlayUnlock(ItemVehicleContextData& card);
    /// The first card's for a vehicle that is not in the catalogue.
    int IndexOf(VehicleType vehicleType) const;

    SnapScrollView* _vehiclesSnapScrollView = nullptr;
    engine::Template _cardTemplate;

    engine::Injected<engine::SignalBus> _signalBus;
    engine::Injected<GameControllerSettings> _settings;
    engine::Injected<PlayerData> _playerData;
    engine::Injected<CoreStateData> _coreStateData;
    engine::Injected<engine::Log> _log;

    /// In the order of the catalogue and of the carousel.
    std::vector<std::unique_ptr<ItemVehicleContextData>> _cards;
    std::vector<engine::Ref<engine::SceneObject>> _cardObjects;
    int _shownIndex = 0;
    engine::Connection _itemChanged;
    engine::Subscriptions _subscriptions;
};

} // namespace game
