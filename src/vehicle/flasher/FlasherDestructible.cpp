/*
 * Breaks the flasher into flying pieces and puts it back later. Split hides the whole object and
 * launches pieces cut from its sprite's bounds, Restore shows it at the mount recorded by Load,
 * and KillPieces removes the pieces, which Restore leaves alone.
 */
#include "vehicle/flasher/FlasherDestructible.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/Fracture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace game {

namespace {

constexpr int PiecesCount = 5;
constexpr float Irregularity = 0.5f;

} // namespace

void FlasherDestructible::Split(const FlasherPiece::Blast& blast) {
    // Pieces may be gone already, so their empty handles are dropped before new ones are added.
    std::erase_if(_pieces, [](const auto& piece) { return !piece; });
    const engine::Rect bounds = Object().RequireComponent<engine::SpriteRenderer>().LocalBounds();
    for (auto& outline : engine::Fracture(bounds, PiecesCount, Irregularity, GetEngine().Renderer().EffectRandom())) {
        engine::SceneObject& piece = GetEngine().Scene().Instantiate(_pieceTemplate, "FlasherPiece");
        // The outlines are cut in the flasher's local space, so each piece takes its position and
        // angle to appear where it was.
        piece.Transform().SetPosition(Transform().Position());
        piece.Transform().SetAngle(Transform().Angle());
        piece.RequireComponent<FlasherPiece>().Launch(std::move(outline), blast);
        _pieces.emplace_back(piece);
    }
    _crashParticles->Play();
    Object().SetActive(false);
}

void FlasherDestructible::Restore() {
    Transform().SetLocalPosition(_mountPosition);
    Transform().SetLocalAngle(_mountAngle);
    Object().SetActive(true);
}

void FlasherDestructible::KillPieces() {
    // The list is emptied before the loop, so a second call finds nothing to destroy.
    for (const auto& piece : std::exchange(_pieces, {})) {
        if (piece)
            piece->Destroy();
    }
}

void FlasherDestructible::Load(engine::Fields& fields) {
    fields.Require("PieceTemplate", _pieceTemplate);
    fields.Require("CrashParticles", _crashParticles);
    // Local values keep the mount valid wherever the parent has moved by the time of Restore.
    _mountPosition = Transform().LocalPosition();
    _mountAngle = Transform().LocalAngle();
}

} // namespace game
