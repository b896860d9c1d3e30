#pragma once

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/container/Injected.h"
#include "engine/container/Lifecycle.h"
#include "engine/scene/Component.h"
#include "engine/signals/Subscriptions.h"
#include "screens/windows/ModaleUIContextType.h"

namespace engine {
class ContextHolder;
}

namespace game {

class AsyncProcessor;
class MainUIModaleContext;
class ModaleWindowView;
class PlayerData;
struct CoreStateData;

/// The host of the modal windows. One shows at a time; those that it was opened over come back in turn as it closes.
class MainUIModaleContextController final : public engine::Component, public engine::Disposable {
public:
    void ActivateModaleWindow(ModaleUIContextType type);
    /// Does nothing when no window is open.
    void HideActiveWindow();
    /// Empty when no window is open.
    std::optional<ModaleUIContextType> ActiveWindow() const;

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    struct ModaleWindowViewQueueItemData {
        ModaleWindowView* View;
        ModaleUIContextType ContextType;
    };

    template <class Signal>
    void OpenOn(ModaleUIContextType type);
    template <class Signal>
    void CloseOn();
    /// A run that plays has none over it, not even one that a second finger opened as the run resumed.
    void CloseAll();
    /// Plays the window's opening, and lets the background take taps once it is over.
    void Reveal(ModaleWindowView& view);
    void OnBackEvent();
    /// Hands over what the window announced.
    void Acknowledge(ModaleUIContextType type);
    void SetLayerActive(bool isActive);

    engine::ContextHolder* _contextHolder = nullptr;
    engine::Injected<MainUIModaleContext> _context;
    engine::Injected<engine::SignalBus> _signalBus;
    engine::Injected<CoreStateData> _coreStateData;
    engine::Injected<AsyncProcessor> _asyncProcessor;
    engine::Injected<PlayerData> _playerData;
    /// The last one is showing.
    std::vector<ModaleWindowViewQueueItemData> _windows;
    engine::Connection _opened;
    engine::Connection _closed;
    /// From a back event to the end of its frame.
    bool _isClosePending = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
