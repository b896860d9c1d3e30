#pragma once

#include "engine/audio/SoundCue.h"
#include "engine/container/Injected.h"
#include "engine/signals/Subscriptions.h"
#include "entities/ItemContext.h"
#include "world/IItemsMagnetAffectableView.h"
#include "world/View.h"
#include "world/items/ItemType.h"

namespace engine {
class Tweens;
} // namespace engine

namespace game {

class CameraFraming;
class InGameUIContext;
class IViewPool;
class MainCameraView;
struct CoreStateData;

/// A pickup on the road. Its entity follows the view until the magnet catches it, and leads it from then on.
/// It leaves by itself when it is left behind, at a revive and when the run ends.
class ItemView : public View,
                 public IItemsMagnetAffectableView,
                 public IItemPositionListener,
                 public IItemItemsMagnetAffectDoneListener {
public:
    int Id() const override { return View::Id(); }
    virtual game::ItemType ItemType() const = 0;
    /// It has been collected, or the level is complete; the vehicle ignores it.
    bool IsImpactDone() const { return _isImpactDone; }

    void SetPoolEntity(IViewPool& pool) { _pool = &pool; }
    /// The magnet pulls it in this frame.
    bool IsPulled() const;
    void RegisterEntity(ItemEntity& entity);

    /// The vehicle collects it, and its "ImpactSound" plays.
    virtual void Impact(engine::Vec2 collisionPoint);
    /// Back to its pool; one that has no pool is only switched off.
    void Despawn();

    void OnPosition(ItemEntity&, engine::Vec3 value) override;
    void OnItemsMagnetAffectDone(ItemEntity& entity) override;

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    /// Kills every tween whose id is this view.
    void OnDisable() override;

protected:
    /// Despawns it when it is out of play.
    void CheckDespawn();

    engine::Injected<engine::SignalBus> _signalBus;
    engine::Injected<engine::Tweens> _tweens;
    engine::Injected<InGameUIContext> _hud;
    engine::Subscriptions _subscriptions;

private:
    void OnLevelComplete();

    engine::Injected<CoreStateData> _coreState;
    engine::Injected<MainCameraView> _mainCamera;
    engine::Injected<CameraFraming> _framing;
    IViewPool* _pool = nullptr;
    ItemEntity* _entity = nullptr;
    engine::Vec2 _itemSize{1};
    engine::SoundCue _impactSound;
    bool _isImpactDone = false;
    bool _isItemsMagnetImpactDone = false;
};

} // namespace game
