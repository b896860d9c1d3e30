#pragma once

#include "engine/signals/SignalBus.h"
#include "progress/vehicles/VehicleType.h"
#include "road/points/RoadPointsListData.h"
#include "road/states/RoadStateType.h"
#include "support/TestGame.h"

struct RoadRunOptions {
    /// What every new half of the road is made of.
    game::RoadStateType Road = game::RoadStateType::Normal;
    float Speed = 8;
    float Roughness = 0;
    glm::ivec2 Size{1280, 720};
    game::VehicleType Vehicle = game::VehicleType::Ambulance;
    std::uint64_t Seed = 1;
};

/// An endless run on one kind of road, with nothing on it to meet.
class RoadRun : public TestGame {
public:
    explicit RoadRun(RoadRunOptions options = {});

    std::vector<game::RoadPointData>& Points() { return Get<game::RoadPointsListData>().RoadPointsDatasList; }
    game::RoadStateType RoadState();
    engine::Vec2 VehiclePosition();
    /// Where the window shows a point of the world.
    engine::Vec2 PlaceOf(engine::Vec2 worldPosition);
    /// Drives on until the road has entered the state; false when it does not within a minute.
    [[nodiscard]] bool DriveInto(game::RoadStateType state);

    template <class Signal>
    void Publish(const Signal& signal = {}) {
        Get<engine::SignalBus>().Publish(signal);
    }
};
