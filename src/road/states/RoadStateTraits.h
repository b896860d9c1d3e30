#pragma once

#include <optional>

#include "road/points/RoadPointsListData.h"
#include "road/states/RoadStateType.h"

namespace game {

/// The road is two solid pieces with a gap between them.
constexpr bool IsGapState(RoadStateType state) {
    return state == RoadStateType::Gap || state == RoadStateType::MiddleGap;
}

/// The road's second half is falling road.
constexpr bool IsFallingState(RoadStateType state) {
    using enum RoadStateType;
    return state == Falling || state == FallingGap || state == FallingGaps;
}

/// The road's first half is falling road.
constexpr bool IsAfterFallingState(RoadStateType state) {
    using enum RoadStateType;
    return state == AfterFalling || state == AfterFallingGap || state == AfterFallingGaps;
}

/// The state has rules and a look, so the road can enter it.
constexpr bool IsUsableState(RoadStateType state) {
    return state == RoadStateType::Normal || IsGapState(state) || IsFallingState(state) || IsAfterFallingState(state);
}

/// The state that must follow this one, if any.
constexpr std::optional<RoadStateType> FixedSuccessorOf(RoadStateType state) {
    using enum RoadStateType;
    switch (state) {
    case Falling:
        return AfterFalling;
    case FallingGap:
        return AfterFallingGap;
    case FallingGaps:
        return AfterFallingGaps;
    default:
        return std::nullopt;
    }
}

/// The index of the control point at the state's gap, if it has one.
constexpr std::optional<int> GapPointOf(RoadStateType state) {
    if (IsGapState(state))
        return RoadPointsListData::GAP_POINT_NUMBER;
    if (state == RoadStateType::FallingGap || state == RoadStateType::AfterFallingGap)
        return RoadPointsListData::GetFallingGapPoint(IsAfterFallingState(state));
    return std::nullopt;
}

} // namespace game
