/*
 * Keeps the open windows as a stack whose last entry is the visible one. Signals push a window by
 * its type or pop the top one, and the window beneath is revealed again after a pop. The first
 * push and the last pop also switch the layer as a whole: background, shared state flag and a
 * signal to the rest of the program. A back event first hands over what the window announced and
 * closes it at the end of the frame, while a run that starts moving empties the stack at once.
 */
#include "screens/windows/MainUIModaleContextController.h"

#include "core/signals/EconomySignals.h"
#include "core/signals/InputSignals.h"
#include "core/signals/MenuSignals.h"
#include "core/signals/ModaleWindowSignals.h"
#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/Utils.h"
#include "engine/binding/ContextHolder.h"
#include "engine/container/Container.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "progress/PlayerData.h"
#include "screens/windows/MainUIModaleContext.h"
#include "screens/windows/ModaleWindowView.h"

namespace game {

using Window = ModaleUIContextType;

template <class Signal>
void MainUIModaleContextController::OpenOn(ModaleUIContextType type) {
    // The handler uses the type alone; the record inside the signal is not read here.
    _subscriptions.Add<Signal>(*_signalBus, [this, type] { ActivateModaleWindow(type); });
}

template <class Signal>
void MainUIModaleContextController::CloseOn() {
    _subscriptions.Add<Signal>(*_signalBus, [this] { HideActiveWindow(); });
}

void MainUIModaleContextController::Load(engine::Fields& fields) {
    fields.Require("ContextHolder", _contextHolder);
}

void MainUIModaleContextController::Construct(engine::Container& container) {
    // Injection comes first, because the subscriptions below dereference the signal bus.
    container.Inject(_context, _signalBus, _coreStateData, _asyncProcessor, _playerData);
    OpenOn<SignalMenuShowModaleWindow<ShowModaleWindowVehicleBuyData>>(Window::VehicleBuy);
    OpenOn<SignalMenuShowModaleWindow<ShowModaleWindowSettingsData>>(Window::Settings);
    OpenOn<SignalMenuShowModaleWindow<ShowModaleWindowPlayerProfileData>>(Window::PlayerProfile);
    OpenOn<SignalMenuShowModaleWindow<ShowModaleWindowFlasherBuyData>>(Window::FlasherBuy);
    OpenOn<SignalMenuShowModaleWindow<ShowModaleWindowFlashersGiftData>>(Window::FlashersGift);
    OpenOn<SignalMenuShowModaleWindow<ShowModaleWindowSuccessfulPurchaseData>>(Window::SuccessfulPurchase);
    OpenOn<SignalMenuShowModaleWindow<ShowModaleWindowResourceRewardData>>(Window::ResourceReward);
    // Windows closed through CloseOn skip Acknowledge, unlike those closed by a back event or by
    // CloseAll.
    CloseOn<SignalCoreBuyVehicleSuccess>();
    _subscriptions.Add<SignalCoreBackEvent>(*_signalBus, [this] { OnBackEvent(); });
    CloseOn<SignalMenuClickStoreTablets>();
    CloseOn<SignalMenuClickStorePanaceas>();
    CloseOn<SignalCoreFlasherBuy>();
    OpenOn<SignalMenuClickAchievements>(Window::Achievements);
    _subscriptions.Add<SignalCoreStateChange>(*_signalBus, [this] {
        if (_coreStateData->IsRunMoving())
            CloseAll();
    });
    _contextHolder->SetContext(*_context);
}

void MainUIModaleContextController::ActivateModaleWindow(ModaleUIContextType type) {
    // The lookup precedes any change, so a missing view leaves the stack and the visible window as
    // they were.
    ModaleWindowView* view = _context->GetModaleWindowView(type);
    if (!view)
        return;

    const bool isFirst = _windows.empty();
    // The covered window is switched off through its object, without its closing animation, and so
    // does not raise Closed.
    if (!isFirst)
        _windows.back().View->Object().SetActive(false);
    _windows.push_back({view, type});
    Reveal(*view);
    if (isFirst)
        SetLayerActive(true);
}

// With Settings open and PlayerProfile over it, the first call closes PlayerProfile and plays the
// opening of Settings again, with the background untouched. The second empties the stack and fades
// the background out.
void MainUIModaleContextController::HideActiveWindow() {
    if (_windows.empty())
        return;

    // The reference is to the view, not to the stack entry, so it outlives pop_back.
    ModaleWindowView& closing = *_windows.back().View;
    closing.SetActive(false);
    _windows.pop_back();
    _context->IsOpened.Set(false);
    if (!_windows.empty()) {
        Reveal(*_windows.back().View);
        return;
    }
    // IsShow is left true here. The listener below tests the stack again, so a window opened
    // during the closing keeps it true.
    SetLayerActive(false);
    // The area beside it catches taps until it has gone, so that a double tap there reaches nothing beneath.
    _closed = closing.Closed.Listen([this] { _context->IsShow.Set(!_windows.empty()); });
}

void MainUIModaleContextController::CloseAll() {
    while (!_windows.empty()) {
        // Acknowledging before the pop keeps a gift or new totals from being lost when a run
        // closes the window.
        Acknowledge(_windows.back().ContextType);
        HideActiveWindow();
    }
}

void MainUIModaleContextController::Reveal(ModaleWindowView& view) {
    _context->IsOpened.Set(false);
    view.SetActive(true);
    _opened = view.Opened.Listen([this] { _context->IsOpened.Set(true); });
}

std::optional<ModaleUIContextType> MainUIModaleContextController::ActiveWindow() const {
    return _windows.empty() ? std::nullopt : std::optional(_windows.back().ContextType);
}

void MainUIModaleContextController::OnBackEvent() {
    // A button and the back key in one frame must not grant a gift twice.
    if (_windows.empty() || _isClosePending)
        return;

    // Set before Acknowledge publishes, so that a back event raised by one of its listeners is
    // turned away too.
    _isClosePending = true;
    Acknowledge(_windows.back().ContextType);
    // Until then the other handlers of this event see a window open, and so ignore it.
    _asyncProcessor->StartRoutine(Utils::WaitForFrameEnd([this] {
        // If CloseAll has emptied the stack in the meantime, the call below does nothing.
        _isClosePending = false;
        HideActiveWindow();
    }));
}

void MainUIModaleContextController::Acknowledge(ModaleUIContextType type) {
    if (type == Window::FlashersGift) {
        _signalBus->Publish<SignalMenuClickGetGiftFlashers>();
    } else if (type == Window::SuccessfulPurchase || type == Window::ResourceReward) {
        // The signals carry the player's totals, not the gain: a reward of 10 that brings the
        // tablets to 120 sends 120.
        _signalBus->Publish(SignalCoreUpdateTablets{.Count = _playerData->TabletsCount()});
        _signalBus->Publish(SignalCoreUpdatePanaceas{.Count = _playerData->PanaceasCount()});
    }
}

void MainUIModaleContextController::SetLayerActive(bool isActive) {
    _context->SetActiveBackground(isActive);
    if (isActive)
        _context->IsShow.Set(true);
    // Written before the signal goes out, so that its listeners read the new value.
    _coreStateData->IsShowModaleWindow = isActive;
    _signalBus->Publish(SignalMenuSetActiveModaleWindow{.IsActive = isActive});
}

} // namespace game
