#pragma once

#include <gtest/gtest.h>

#include "core/installers/CoreSettingsInstaller.h"
#include "core/installers/SignalDeclarations.h"
#include "core/utils/AsyncProcessor.h"
#include "engine/container/Container.h"
#include "engine/signals/Subscriptions.h"
#include "services/advertising/AdvertisementController.h"
#include "support/NoAdvertising.h"
#include "support/TestEngine.h"

namespace game {

/// An empty scene with the shipped settings, every signal and the routine host, and only the services that a test
/// binds.
class CoreFixture : public testing::Test {
protected:
    explicit CoreFixture(const engine::Engine::Installer& bindServices)
        : Game([bindServices](engine::Container& container) {
              container.Make<CoreSettingsInstaller>()->InstallBindings();
              for (const auto declare : {DeclareCoreSignals, DeclareGameSignals, DeclareMenuSignals})
                  declare(container.Resolve<engine::SignalBus>());
              container.BindInstance(
                  container.Resolve<engine::Scene>().CreateObject("Host").AddComponent<AsyncProcessor>());
              container.BindCached<platform::Advertising, NoAdvertising>();
              container.BindCached<AdvertisementController>();
              bindServices(container);
          }) {}

    template <class T>
    T& Get() {
        return Game.Engine.Container().Resolve<T>();
    }

    template <class Signal>
    void Publish(const Signal& signal) {
        Get<engine::SignalBus>().Publish(signal);
    }

    /// A list that receives a copy of every such signal from now on.
    template <class Signal>
    const std::vector<Signal>& Record() {
        const auto heard = std::make_shared<std::vector<Signal>>();
        _subscriptions.Add<Signal>(Get<engine::SignalBus>(),
                                   [heard](const Signal& signal) { heard->push_back(signal); });
        return *heard;
    }

    TestEngine Game;

private:
    engine::Subscriptions _subscriptions;
};

} // namespace game
