#pragma once

#include <vector>

#include "engine/data/DataNode.h"
#include "vehicle/flasher/FlasherPiece.h"

namespace engine {
class ParticleSystem;
class SceneObject;
} // namespace engine

namespace game {

/// The part of the roof flasher that breaks: the object with its dome, body and collider.
class FlasherDestructible final : public engine::Component {
public:
    /// Hides the object and throws pieces of its sprite.
    void Split(const FlasherPiece::Blast& blast);
    /// Shows it whole again, at rest on its mount. Pieces that still fly go on.
    void Restore();
    void KillPieces();

    void Load(engine::Fields& fields) override;

private:
    engine::Template _pieceTemplate;
    engine::ParticleSystem* _crashParticles = nullptr;
    engine::Vec3 _mountPosition{};
    float _mountAngle = 0;
    std::vector<engine::Ref<engine::SceneObject>> _pieces;
};

} // namespace game
