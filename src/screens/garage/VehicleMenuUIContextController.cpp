/*
 * Keeps one data card per catalogue vehicle for its whole life and builds scene objects bound to
 * those cards only while they are needed. Catalogue, `_cards` and carousel share one order, so the
 * same index works in all three. A tap on a side card arrives as a signal and slides the carousel;
 * the carousel's event then leads to `SetupVehicleItem`, which marks the card and announces the
 * vehicle on the bus.
 */
#include "screens/garage/VehicleMenuUIContextController.h"

#include "core/signals/EconomySignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/SettingsSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/binding/ContextHolder.h"
#include "engine/container/Container.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "level/GameControllerSettings.h"
#include "progress/PlayerData.h"
#include "progress/language/LocalizationManager.h"
#include "screens/SpritesContainerView.h"
#include "screens/badges/Badges.h"
#include "screens/carousel/SnapScrollView.h"

namespace game {
namespace {

// Seconds of real time after a purchase.
constexpr float LockOpensDelay = 0.3f;
// Must stay longer than `LockOpensDelay`: the opening lock has 0.8 - 0.3 = 0.5 seconds before it
// goes.
constexpr float LockGoesDelay = 0.8f;

} // namespace

void VehicleMenuUIContextController::Load(engine::Fields& fields) {
    fields.Require("VehiclesSnapScrollView", _vehiclesSnapScrollView);
    fields.Require("CardTemplate", _cardTemplate);
}

// The injection comes first because the subscriptions need the bus and the cards need the
// settings.
void VehicleMenuUIContextController::Construct(engine::Container& container) {
    container.Inject(_signalBus, _settings, _playerData, _coreStateData, _log);
    _log->Info("VehicleMenuUIContextController->Construct");
    Subscribe();
    MakeCards(container);
    _itemChanged = _vehiclesSnapScrollView->ActionItemChanged.Listen([this](int index) { SetupVehicleItem(index); });
}

// Needs the cards that `Construct` made. The index goes through `at`, so an empty catalogue throws
// here.
void VehicleMenuUIContextController::Initialize() {
    SetupVehicleItem(IndexOf(_playerData->CurrentVehicleType()));
}

void VehicleMenuUIContextController::Dispose() {
    _subscriptions.Clear();
    _itemChanged = {};
}

void VehicleMenuUIContextController::Subscribe() {
    engine::SignalBus& bus = *_signalBus;
    _subscriptions.Add<SignalMenuClickVehicleMenu>(bus, [this] {
        // The cloud may have brought more vehicles since the cards were filled.
        FillCards();
        _vehiclesSnapScrollView->Activate(IndexOf(_playerData->CurrentVehicleType()));
    });
    // The store counts as a side trip: the objects stay, and `BuildCardObjects` finds them on the
    // way back and does nothing.
    _subscriptions.Add<SignalMenuStateChange>(bus, [this](const SignalMenuStateChange& change) {
        using enum BaseUIContextType;
        if (change.CurrentContextType == VehicleMenuContext)
            BuildCardObjects();
        else if (change.CurrentContextType != Store)
            DestroyCardObjects();
    });
    // The centred card needs no sliding, so its tap is ignored here.
    _subscriptions.Add<SignalMenuClickVehicleItem>(bus, [this](const auto& click) {
        if (!click.IsSelected)
            _vehiclesSnapScrollView->SetSelectedItem(IndexOf(click.VehicleType), false);
    });
    _subscriptions.Add<SignalCoreBuyVehicleSuccess>(
        bus, [this](const auto& purchase) { PlayUnlock(*_cards[IndexOf(purchase.VehicleType)]); });
    _subscriptions.Add<SignalCoreChangeLanguage>(bus, [this] { FillCards(); });
    _subscriptions.Add<SignalMenuClickPlay>(bus, [this] { OnClickPlay(); });
    _subscriptions.Add<SignalMenuUpdateMainMenuNotifications>(bus, [this](const auto& update) {
        for (const auto& card : _cards)
            card->IsShowNotificationNew.Set(
                IsBadgeShowing(*update.NotificationsPrefsList, VehicleBadge(card->VehicleType)));
    });
}

// Names, prices and locks stay unset until `FillCards`. The cards are held by pointer, so their
// addresses stay the same as the vector grows; bindings and delayed calls refer to them.
void VehicleMenuUIContextController::MakeCards(engine::Container& container) {
    const auto& sprites = container.Resolve<SpritesContainerView>();
    for (const VehicleData& vehicle : _settings->VehiclesDataList) {
        ItemVehicleContextData& card = *_cards.emplace_back(container.Make<ItemVehicleContextData>());
        card.VehicleType = vehicle.VehicleType;
        card.SpriteIcon.Set(sprites.GetVehicleMiniIcon(vehicle.VehicleType));
    }
}

void VehicleMenuUIContextController::BuildCardObjects() {
    if (!_cardObjects.empty())
        return;
    for (const auto& card : _cards) {
        const std::string name(engine::EnumName(card->VehicleType));
        // Woken only once bound, by the carousel's layout.
        engine::SceneObject& object =
            GetEngine().Scene().Instantiate(_cardTemplate, name, &_vehiclesSnapScrollView->Object(), false);
        object.RequireComponent<engine::ContextHolder>().SetContext(*card);
        _cardObjects.emplace_back(object);
    }
    // Laid out once, after the last card has become a child, since the layout follows the order of
    // the children.
    _vehiclesSnapScrollView->Init();
}

void VehicleMenuUIContextController::DestroyCardObjects() {
    if (_cardObjects.empty())
        return;
    // The list is emptied before the first object is destroyed. An object may already be gone,
    // hence the test of each reference.
    for (const auto& object : std::exchange(_cardObjects, {})) {
        if (object)
            object->Destroy();
    }
    // The carousel's items hold plain pointers to the card views, so it has to be laid out again
    // without them.
    _vehiclesSnapScrollView->Init();
}

// The result of `FindVehicle` is used unchecked because each card's type was taken from that same
// catalogue.
void VehicleMenuUIContextController::FillCards() {
    for (const auto& card : _cards)
        card->Init(*_settings->FindVehicle(card->VehicleType), _playerData->IsVehicleLocked(card->VehicleType));
}

// The old card is unmarked before the new one is marked. In the other order, choosing the card
// already shown, as can happen at the start with index 0, would leave it unmarked.
void VehicleMenuUIContextController::SetupVehicleItem(int index) {
    _cards.at(_shownIndex)->IsSelected.Set(false);
    _shownIndex = index;
    ItemVehicleContextData& card = *_cards.at(index);
    card.IsSelected.Set(true);
    _log->Info("VehicleMenuUIContextController->OnItemChanged. type: {}", card.VehicleType);
    _signalBus->Publish(SignalMenuVehicleItemChange{.VehicleType = card.VehicleType});
}

// With a locked vehicle in the centre, play acts like a tap on its card. `IsSelected` is true, so
// the handler in `Subscribe` doesn't move the carousel.
void VehicleMenuUIContextController::OnClickPlay() {
    const VehicleType shown = _cards[_shownIndex]->VehicleType;
    if (_coreStateData->CurrentUIContext == BaseUIContextType::VehicleMenuContext &&
        _playerData->IsVehicleLocked(shown))
        _signalBus->Publish(SignalMenuClickVehicleItem{.VehicleType = shown, .IsSelected = true});
}

// Works on the card's data and not on its scene object, so leaving the garage during the delays
// does no harm to them.
void VehicleMenuUIContextController::PlayUnlock(ItemVehicleContextData& card) {
    engine::Tweens& tweens = GetEngine().Tweens();
    tweens.DelayedCall(LockOpensDelay, [&card] { card.TriggerUnlockItem.Set(true); }).SetUnscaled();
    tweens.DelayedCall(LockGoesDelay, [&card] { card.IsLocked.Set(false); }).SetUnscaled();
}

// `FindVehicle` has to return a pointer into `VehiclesDataList`: the index is its distance from
// the first element, so the third vehicle gives 2.
int VehicleMenuUIContextController::IndexOf(VehicleType vehicleType) const {
    const VehicleData* vehicle = _settings->FindVehicle(vehicleType);
    return vehicle ? static_cast<int>(vehicle - _settings->VehiclesDataList.data()) : 0;
}

} // namespace game
