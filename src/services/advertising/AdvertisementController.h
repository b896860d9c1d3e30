#pragma once

#include <string_view>

#include "engine/container/Lifecycle.h"
#include "engine/signals/Subscriptions.h"
#include "services/advertising/RewardVideoType.h"

namespace platform {
class Advertising;
enum class ShowResult;
} // namespace platform

namespace game {

class AsyncProcessor;
struct CoreInstallerSettings;
struct ServicesSettings;

/// Shows a rewarded video on request and reports how it ended. Those who listen grant the reward.
class AdvertisementController final : public engine::Initializable, public engine::Disposable {
public:
    static constexpr std::string_view REWARDED_PLACEMENT_ID = "rewardedVideo";

    AdvertisementController(engine::SignalBus& signalBus, AsyncProcessor& asyncProcessor,
                            const CoreInstallerSettings& coreSettings, const ServicesSettings& servicesSettings,
                            platform::Advertising& advertising);

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

    bool IsRewardedVideoReady() const;

private:
    void OnClickRewardVideo(RewardVideoType videoType);
    void OnRewardedAdFinished(RewardVideoType videoType, platform::ShowResult result);

    engine::SignalBus& _signalBus;
    AsyncProcessor& _asyncProcessor;
    const CoreInstallerSettings& _coreSettings;
    const ServicesSettings& _servicesSettings;
    platform::Advertising& _advertising;
    /// A request meanwhile is a second tap, and is ignored.
    bool _isShowing = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
