#pragma once

#include "playtest/bot/Sight.h"

namespace game {
class DiseaseView;
class ObstacleEnemaView;
class ObstacleLaserScopeAbstractView;
class ObstacleWarningChasePlayerView;
class BonusView;
class ItemView;
} // namespace game

namespace playtest {

class Session;

/// Takes in what a player could: only what is on the screen, and how it has been moving.
class Eyes final {
public:
    explicit Eyes(Session& session);

    /// To be called in every frame, since it follows the pathogens.
    void Watch();
    Sight Look() const;

private:
    struct Track {
        game::DiseaseView* View;
        engine::Vec2 Position{0};
        engine::Vec2 Velocity{0};
    };

    bool IsInView(const Sight& sight, engine::Vec2 position) const;
    void SeeRoad(Sight& sight) const;
    void SeePickups(Sight& sight) const;
    void SeeDisease(Sight& sight, const Track& track) const;
    void SeeLaser(Sight& sight, const game::ObstacleLaserScopeAbstractView& laser) const;
    void SeeWarning(Sight& sight, const game::ObstacleWarningChasePlayerView& missile) const;

    Session& _session;
    std::vector<game::ItemView*> _items;
    std::vector<game::BonusView*> _bonuses;
    std::vector<Track> _diseases;
    std::vector<game::ObstacleEnemaView*> _enemas;
    std::vector<game::ObstacleLaserScopeAbstractView*> _lasers;
    std::vector<game::ObstacleWarningChasePlayerView*> _missiles;
};

} // namespace playtest
