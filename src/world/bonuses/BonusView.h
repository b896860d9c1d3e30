#pragma once

#include "engine/container/Injected.h"
#include "engine/signals/Subscriptions.h"
#include "entities/BonusContext.h"
#include "world/IItemsMagnetAffectableView.h"
#include "world/View.h"
#include "world/bonuses/BonusType.h"

namespace game {

class IViewPool;
class MainCameraView;
struct CoreStateData;
struct RoadPointsListData;

/// A pickup that starts a timed effect. Its entity follows the view, until the magnet catches it: from then on the view
/// follows the entity. It leaves by itself when it is left behind or the run ends.
class BonusView : public View,
                  public IItemsMagnetAffectableView,
                  public IBonusPositionListener,
                  public IBonusItemsMagnetAffectDoneListener {
public:
    int Id() const override { return View::Id(); }
    virtual game::BonusType BonusType() const = 0;
    /// It has been taken, or the level is complete; the vehicle ignores it.
    bool IsImpactDone() const { return _isImpactDone; }
    /// The magnet has caught it.
    bool IsItemsMagnetImpactDone() const { return _isItemsMagnetImpactDone; }

    void SetPoolEntity(IViewPool& pool) { _poolEntity = &pool; }
    void RegisterEntity(BonusEntity& entity);
    /// The vehicle takes it.
    virtual void Impact() { _isImpactDone = true; }
    /// Shrinks it and then returns it to its pool.
    void Despawn();

    void OnPosition(BonusEntity& entity, engine::Vec3 value) override;
    void OnItemsMagnetAffectDone(BonusEntity& entity) override;

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void OnLevelComplete();
    bool IsOutOfPlay() const;
    void ReturnToPool();

    engine::Injected<CoreStateData> _coreState;
    engine::Injected<MainCameraView> _mainCamera;
    engine::Injected<RoadPointsListData> _roadPoints;
    IViewPool* _poolEntity = nullptr;
    BonusEntity* _entity = nullptr;
    engine::Vec2 _bonusSize{1};
    float _despawnOffset = 0; ///< From the road's first point to the line behind which it leaves.
    float _halfScreenWidth = 0;
    bool _isImpactDone = false;
    bool _isItemsMagnetImpactDone = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
