/*
 * Adds the effect, bonus, booster and flasher components to the registry, one class per call.
 */
#include "core/installers/components/GameComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "vehicle/flasher/FlasherDestructible.h"
#include "vehicle/flasher/FlasherLamp.h"
#include "vehicle/flasher/FlasherPiece.h"
#include "vehicle/flasher/VehicleFlasherView.h"
#include "world/bonuses/BonusItemsMagnetView.h"
#include "world/boosters/SpeedBoostAreaView.h"
#include "world/effects/BoosterAreaEffectView.h"
#include "world/effects/FadeShakerPosterizeView.h"
#include "world/effects/ItemsMagnetAureEffectView.h"
#include "world/effects/ObstacleHammerButtonImpactEffectView.h"
#include "world/effects/ObstacleSyringeImpactEffectView.h"

namespace game {

// Add also accepts several classes at once, so the single calls are a matter of layout. Five of
// the first seven classes are pooled in BindPools as well; FadeShakerPosterizeView and
// SpeedBoostAreaView are not. Both groups are in name order.
void RegisterEffectComponents(engine::ComponentRegistry& registry) {
    registry.Add<BonusItemsMagnetView>();
    registry.Add<BoosterAreaEffectView>();
    registry.Add<FadeShakerPosterizeView>();
    registry.Add<ItemsMagnetAureEffectView>();
    registry.Add<ObstacleHammerButtonImpactEffectView>();
    registry.Add<ObstacleSyringeImpactEffectView>();
    registry.Add<SpeedBoostAreaView>();

    registry.Add<FlasherDestructible>();
    registry.Add<FlasherLamp>();
    registry.Add<FlasherPiece>();
    registry.Add<VehicleFlasherView>();
}

} // namespace game
