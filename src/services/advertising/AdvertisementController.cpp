/*
 * Turns a request for a rewarded video into a call to the advertising platform, and its outcome
 * into a `SignalCoreRewardedVideoFinished`. The video type is bound into the callback and travels
 * with it, so that listeners learn which reward the result belongs to. `_isShowing` covers the
 * time from an accepted request to its result. Success and failure end in the same method.
 */
#include "services/advertising/AdvertisementController.h"

#include <functional>

#include "core/installers/CoreInstallerSettings.h"
#include "core/signals/ModaleWindowSignals.h"
#include "core/signals/ServiceSignals.h"
#include "core/utils/AsyncProcessor.h"
#include "core/utils/Utils.h"
#include "platform/Advertising.h"
#include "services/ServicesSettings.h"

namespace game {

AdvertisementController::AdvertisementController(engine::SignalBus& signalBus, AsyncProcessor& asyncProcessor,
                                                 const CoreInstallerSettings& coreSettings,
                                                 const ServicesSettings& servicesSettings,
                                                 platform::Advertising& advertising)
    : _signalBus(signalBus),
      _asyncProcessor(asyncProcessor),
      _coreSettings(coreSettings),
      _servicesSettings(servicesSettings),
      _advertising(advertising) {
    // Videos show only on request, so none has to make way for a window; unheard, the signal would log a warning.
    _subscriptions.Add<SignalMenuSetActiveModaleWindow>(signalBus, [] {});
    // Without platform support this class leaves the request signal alone, and `Initialize` does
    // nothing either.
    if (advertising.IsSupported()) {
        _subscriptions.Add<SignalMenuClickRewardVideo>(
            signalBus, [this](const auto& signal) { OnClickRewardVideo(signal.RewardVideoType); });
    }
}

void AdvertisementController::Initialize() {
    if (_advertising.IsSupported() && !_advertising.IsInitialized())
        _advertising.Initialize(_servicesSettings.AdvertisingGameId, _coreSettings.IsAdvertisementTestMode);
}

bool AdvertisementController::IsRewardedVideoReady() const {
    // The order matters: the platform is not asked about a placement before it has been
    // initialized.
    return _advertising.IsInitialized() && _advertising.IsReady(REWARDED_PLACEMENT_ID);
}

// A video that cannot show has failed, so that whoever waits for it goes on.
void AdvertisementController::OnClickRewardVideo(RewardVideoType videoType) {
    if (_isShowing)
        return;
    const auto onFinished = std::bind_front(&AdvertisementController::OnRewardedAdFinished, this, videoType);
    _isShowing = _advertising.Show(REWARDED_PLACEMENT_ID, onFinished);
    // A refused video takes the path of a finished one: the flag is lowered, and the signal goes
    // out with `isSuccess` false.
    if (!_isShowing)
        onFinished(platform::ShowResult::Failed);
}

void AdvertisementController::OnRewardedAdFinished(RewardVideoType videoType, platform::ShowResult result) {
    _isShowing = false;
    const bool isSuccess = result == platform::ShowResult::Finished;
    // The flag is already down when the routine publishes, so a listener may request the next
    // video from within its handler.
    _asyncProcessor.StartRoutine(Utils::WaitForFrame([this, isSuccess, videoType] {
        _signalBus.Publish(SignalCoreRewardedVideoFinished{isSuccess, videoType});
    }));
}

} // namespace game
