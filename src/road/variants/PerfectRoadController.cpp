/*
 * Records which road points the car has driven over, as lists of indexes grouped into parts. While
 * the game is in play and the wheels touch the road, each fixed step adds the closest point to the
 * last part. A forward switch renumbers the recorded indexes to follow the recycled road, and a
 * game start drops all parts.
 */
#include "road/variants/PerfectRoadController.h"

#include "core/signals/RoadSignals.h"
#include "core/signals/RunSignals.h"
#include "core/signals/VehicleSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "road/variants/PerfectRoadPartView.h"

namespace game {

namespace {

constexpr float LongestHopSeconds = 0.5f;
constexpr engine::Vec3 WheelPosition{0.1f, -0.1f, 0};

} // namespace

PerfectRoadController::PerfectRoadController(engine::SignalBus& signalBus, const CoreStateData& coreStateData,
                                             engine::Tweens& tweens)
    : _coreStateData(coreStateData), _tweens(tweens) {
    _subscriptions.Add<SignalCoreGameStart>(signalBus, [this] { OnGameStart(); });
    _subscriptions.Add<SignalGameRoadSwitchForward>(signalBus, [this] { OnSwitchRoadForward(); });
}

void PerfectRoadController::FixedTick() {
    const bool isDriving = _coreStateData.StateType == CoreStateType::Play && _isWheelsCollideRoad;
    if (!isDriving || _roadPointsArray.empty() || _roadPartsDataList.empty())
        return;
    const int index = Utils::GetClosestRoadPointIndex(WheelPosition, _roadPointsArray);
    const auto holdsIndex = [index](const auto& part) { return std::ranges::count(part.PointsIndexesList, index) > 0; };
    // An index held by any part, not just the last, is not added again, so staying near one point
    // records it once.
    if (std::ranges::none_of(_roadPartsDataList, holdsIndex))
        _roadPartsDataList.back().PointsIndexesList.push_back(index);
}

void PerfectRoadController::OnCarWheelsCollideRoad(const SignalGameCarWheelsCollideRoad& signal) {
    _isWheelsCollideRoad = signal.IsWheelsCollideRoad;
    // Each contact signal cancels the pending call, so a landing within half a second leaves the
    // flag untouched.
    _clearPointsDelayTween.Kill();
    if (!_isWheelsCollideRoad)
        _clearPointsDelayTween = _tweens.DelayedCall(LongestHopSeconds, [this] { _isCreateNewPart = true; });
}

void PerfectRoadController::OnGameStart() {
    _isCreateNewPart = true;
    // The views are hidden before the list is cleared, because its entries are what leads to them
    // here.
    for (const PerfectRoadPartData& part : _roadPartsDataList)
        part.PartView->Object().SetActive(false);
    _roadPartsDataList.clear();
}

void PerfectRoadController::OnSwitchRoadForward() {
    if (_roadPointsArray.empty())
        return;
    const int half = static_cast<int>(_roadPointsArray.size()) / 2;
    for (PerfectRoadPartData& part : _roadPartsDataList) {
        // The first half has left the road, so its indexes go before the rest are shifted;
        // otherwise they would turn negative. With 200 points, a part holding 90, 100 and 130 ends
        // up with 0 and 30.
        std::erase_if(part.PointsIndexesList, [half](int index) { return index < half; });
        for (int& index : part.PointsIndexesList)
            index -= half;
        // A part with no points left is hidden, but its entry stays in the list until the next
        // game start.
        if (part.PointsIndexesList.empty())
            part.PartView->Object().SetActive(false);
    }
}

} // namespace game
