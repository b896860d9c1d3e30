/*
 * Keeps a pickup and its entity at the same position and decides when the pickup leaves play.
 * LateUpdate copies the view's position to the entity until the magnet's work is reported done;
 * OnPosition carries changes the other way. RegisterEntity has to come before OnEnable, which
 * resets the entity for a new life. Signals and CheckDespawn both end in Despawn.
 */
#include "world/items/ItemView.h"

#include "core/signals/RunSignals.h"
#include "core/state/CoreStateData.h"
#include "engine/Engine.h"
#include "engine/container/Container.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "level/camera/CameraFraming.h"
#include "level/camera/MainCameraView.h"
#include "world/IViewPool.h"

namespace game {
namespace {

constexpr float LevelCompleteDespawnDuration = 0.5f;

} // namespace

void ItemView::RegisterEntity(ItemEntity& entity) {
    _entity = &entity;
    entity.AddItemPositionListener(*this);
    entity.AddItemItemsMagnetAffectDoneListener(*this);
}

bool ItemView::IsPulled() const {
    return _entity->IsItemsMagnetAffected();
}

void ItemView::Impact(engine::Vec2) {
    _isImpactDone = true;
    _impactSound.Play(GetEngine().Audio());
}

void ItemView::Despawn() {
    // The revive signal also reaches views that are already switched off; this keeps them from
    // going back to their pool twice.
    if (!IsActive())
        return;
    if (_pool)
        _pool->DespawnView(*this);
    else
        Object().SetActive(false);
}

void ItemView::OnPosition(ItemEntity&, engine::Vec3 value) {
    Transform().SetPosition(value);
}

void ItemView::OnItemsMagnetAffectDone(ItemEntity& entity) {
    // Once set, the flag stays set until the next OnEnable, even if the entity later reports
    // false.
    _isItemsMagnetImpactDone |= entity.IsItemsMagnetAffectDone();
}

void ItemView::Load(engine::Fields& fields) {
    fields.Read("ItemSize", _itemSize);
    fields.Read("ImpactSound", _impactSound);
}

void ItemView::Construct(engine::Container& container) {
    container.Inject(_coreState, _mainCamera, _framing, _signalBus, _tweens, _hud);
    _subscriptions.Add<SignalCoreLevelComplete>(*_signalBus, [this] { OnLevelComplete(); });
    _subscriptions.Add<SignalCoreReanimate>(*_signalBus, [this] { Despawn(); });
}

void ItemView::OnEnable() {
    View::OnEnable();
    Transform().SetLocalScale(1);
    _isImpactDone = false;
    _isItemsMagnetImpactDone = false;
    // The entity still holds the state of the view's last life.
    _entity->SetItemsMagnetAffected(false);
    _entity->SetItemsMagnetAffectDone(false);
    // Moves the entity to where the view now stands; otherwise it would keep the place where its
    // last life ended.
    _entity->ReplacePosition(Transform().Position());
}

void ItemView::Update() {
    if (!_isImpactDone)
        CheckDespawn();
}

void ItemView::LateUpdate() {
    // Writes only on a real change, so that the listeners are not called for nothing. After the
    // magnet is done, a write from here would overwrite the position that the entity leads with.
    if (!_isItemsMagnetImpactDone && _entity->Position().Value != Transform().Position())
        _entity->ReplacePosition(Transform().Position());
}

void ItemView::OnDisable() {
    View::OnDisable();
    _tweens->Kill(this);
}

void ItemView::CheckDespawn() {
    const float x = Transform().Position().x;
    // Once the game over is being prepared, a pickup still ahead of the screen goes: with the
    // camera at x = 10 and a screen 20 wide, that is one whose centre lies beyond x = 20.
    const bool isNeverSeen =
        _coreState->IsStartGameOverPrepare && x > _mainCamera->Transform().Position().x + _framing->ScreenSize().x / 2;
    if (_coreState->StateType == CoreStateType::MainMenu || isNeverSeen || x + _itemSize.x / 2 < _framing->LeftLimitX())
        Despawn();
}

void ItemView::OnLevelComplete() {
    if (!IsActive())
        return;
    // Makes the vehicle ignore it and stops the check in Update while it shrinks for 0.5 s.
    _isImpactDone = true;
    StartScaleDownViewTween([this] { Despawn(); }, LevelCompleteDespawnDuration);
}

} // namespace game
