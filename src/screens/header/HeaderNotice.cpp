/*
 * Drives a panel's position property through one tween handle, `_move`, so that showing and hiding
 * take each other's place.
 */
#include "screens/header/HeaderNotice.h"

#include "engine/tween/Tweens.h"

namespace game {
namespace {

const engine::Vec3 ActivePosition{0};
const engine::Vec3 DisabledPosition{0, 110, 0};
constexpr float StartDelay = 0.1f;
constexpr float SlideSeconds = 0.3f;
constexpr float StaySeconds = 3.5f;

} // namespace

HeaderNotice::HeaderNotice(engine::Tweens& tweens, engine::Property<engine::Vec3>& position,
                           std::function<void()> onHidden)
    : _tweens(tweens), _position(position), _onHidden(std::move(onHidden)) {
    _position.Set(DisabledPosition);
}

// Starting from above the screen, the whole course takes 0.1 + 0.3 + 3.5 + 0.3 = 4.2 seconds.
engine::Tween HeaderNotice::Show() {
    _position.Set(DisabledPosition);
    return _move.Replace(_tweens.Sequence())
        .AppendInterval(StartDelay)
        .Append(_tweens.To(_position, ActivePosition, SlideSeconds))
        .AppendInterval(StaySeconds)
        .Append(_tweens.To(_position, DisabledPosition, SlideSeconds))
        .SetUnscaled()
        .OnComplete(_onHidden);
}

// Takes the place of the sequence, so it has to carry `_onHidden` itself. Without a current move
// it does nothing.
void HeaderNotice::Hide() {
    if (_move)
        _move.Replace(_tweens.To(_position, DisabledPosition, SlideSeconds)).SetUnscaled().OnComplete(_onHidden);
}

} // namespace game
