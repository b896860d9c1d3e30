/*
 * Records a hit on a disease as a new game entity that carries the view, the point and the vehicle
 * part involved.
 */
#include "level/run/ImpactEntitiesCreatorUtils.h"

#include "entities/Contexts.h"

namespace game {

void ImpactEntitiesCreatorUtils::CreateDiseaseImpact(Contexts& contexts, IDiseaseView& diseaseView,
                                                     engine::Vec3 collisionPoint, PlayerPartType partType,
                                                     bool isFirstImpact) {
    GameEntity& impact = contexts.Game().CreateEntity();
    impact.SetDiseaseImpact(true);
    impact.AddDiseaseView(diseaseView);
    impact.AddCollisionPoint(collisionPoint);
    impact.AddPlayerPartType(partType);
    // Repeated hits get an entity too, with this flag false.
    impact.SetFirstImpact(isFirstImpact);
}

} // namespace game
