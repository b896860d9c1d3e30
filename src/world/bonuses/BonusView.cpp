/*
 * Keeps a pickup and its entity at one position, and brings the pickup back to its pool. Until the
 * magnet's flag arrives, `LateUpdate` copies the view's position to the entity; after that the
 * copying stops and the entity's position listener moves the view. Each way out is a shrink whose
 * completion calls the pool. `RegisterEntity` has to come before the first `OnEnable`, which uses
 * the entity unchecked, and the pool must be set before a shrink ends.
 */
#include "world/bonuses/BonusView.h"

#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/container/Container.h"
#include "engine/scene/SceneObject.h"
#include "entities/Contexts.h"
#include "level/GameControllerSettings.h"
#include "level/camera/MainCameraView.h"
#include "road/points/RoadPointsListData.h"
#include "world/IViewPool.h"

namespace game {

namespace {

constexpr float DespawnDuration = 0.3f;
constexpr float LevelCompleteDespawnDuration = 0.5f;

} // namespace

void BonusView::RegisterEntity(BonusEntity& entity) {
    _entity = &entity;
    entity.AddBonusItemsMagnetAffectDoneListener(*this);
    entity.AddBonusPositionListener(*this);
}

void BonusView::Despawn() {
    // `Update` repeats this call while the pickup is out of play; requests made during a shrink
    // are dropped, so the pool gets it back once.
    if (IsActive())
        StartScaleDownTween([this] { ReturnToPool(); }, DespawnDuration);
}

void BonusView::OnPosition(BonusEntity&, engine::Vec3 value) {
    Transform().SetPosition(value);
}

void BonusView::OnItemsMagnetAffectDone(BonusEntity& entity) {
    if (entity.IsItemsMagnetAffectDone())
        _isItemsMagnetImpactDone = true;
}

void BonusView::Load(engine::Fields& fields) {
    fields.Read("BonusSize", _bonusSize);
}

void BonusView::Construct(engine::Container& container) {
    View::Construct(container);
    container.Inject(_coreState, _mainCamera, _roadPoints);
    const float screenWidth = container.Resolve<Contexts>().Game().Size().Value.x;
    _halfScreenWidth = screenWidth / 2;
    _despawnOffset =
        screenWidth * container.Resolve<GameControllerSettings>().FirstWorldPointLimitViewOffsetScreenFactor;
    _subscriptions.Add<SignalCoreLevelComplete>(container.Resolve<engine::SignalBus>(), [this] { OnLevelComplete(); });
}

void BonusView::OnEnable() {
    View::OnEnable();
    // The shrink that ended the last life left the scale at 0.
    Transform().SetLocalScale(1);
    _isImpactDone = false;
    _isItemsMagnetImpactDone = false;
    // The entity still holds the state of the view's last life.
    _entity->SetItemsMagnetAffectDone(false);
    _entity->ReplacePosition(Transform().Position());
}

void BonusView::Update() {
    if (IsOutOfPlay())
        Despawn();
}

void BonusView::LateUpdate() {
    if (!_isItemsMagnetImpactDone)
        _entity->ReplacePosition(Transform().Position());
}

void BonusView::OnLevelComplete() {
    if (!IsActive())
        return;
    _isImpactDone = true;
    StartScaleDownViewTween([this] { ReturnToPool(); }, LevelCompleteDespawnDuration);
}

bool BonusView::IsOutOfPlay() const {
    if (_coreState->StateType == CoreStateType::MainMenu)
        return true;
    const float x = Transform().Position().x;
    if (_coreState->IsStartGameOverPrepare && x > _mainCamera->Transform().Position().x + _halfScreenWidth)
        return true;
    // The pickup's right edge must be behind the line, not just its centre. With a width of 1, a
    // first point at x 10 and an offset of 2, it leaves once x is below 11.5. The list must not be
    // empty.
    return x + _bonusSize.x / 2 < _roadPoints->RoadPointsDatasList.front().WorldPosition.x + _despawnOffset;
}

void BonusView::ReturnToPool() {
    _poolEntity->DespawnView(*this);
}

} // namespace game
