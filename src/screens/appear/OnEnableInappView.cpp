#include "screens/appear/OnEnableInappView.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {
namespace {

constexpr float ScaleOnEnable = 1.5f;
constexpr float HalfTurn = 180;

} // namespace

void OnEnableInappView::Load(engine::Fields& fields) {
    OnEnableView::Load(fields);
    fields.Read("Ease", _ease);
    fields.Read("ScaleDuration", _scaleDuration);
    fields.Read("StartDelay", _startDelay);
}

engine::Tween OnEnableInappView::Appear(engine::Tweens& tweens) {
    Transform().SetLocalScale(ScaleOnEnable);
    Transform().SetLocalEulers({0, HalfTurn, 0});
    const float turnDuration = FadeShare * _scaleDuration;
    engine::Tween sequence = tweens.Sequence().SetUnscaled();
    sequence.Insert(_startDelay, tweens.Scale(Transform(), 1, _scaleDuration).SetEase(_ease));
    sequence.Insert(_startDelay,
                    tweens.Rotate(Transform(), engine::Vec3(0), turnDuration).SetEase(engine::Ease::Linear));
    // The even turn shows the element's back for its first half, where its face would read mirrored: the face fades in
    // only once it is turned towards the player.
    engine::CanvasGroup::Of(Object());
    InsertFadeIn(sequence, _startDelay + turnDuration / 2, turnDuration / 2);
    return sequence;
}

} // namespace game
