/*
 * Sends the collected rare currency to its counter on the HUD: the flight starts at once, at
 * constant speed, and ends at scale 0.2.
 */
#include "world/items/ItemPanaceaView.h"

#include "screens/hud/InGameUIContext.h"

namespace game {
namespace {

constexpr float FlightEndScale = 0.2f;

} // namespace

void ItemPanaceaView::Impact(engine::Vec2 collisionPoint) {
    CurrencyItemView::Impact(collisionPoint);
    StartFlight(FlightEndScale, engine::Ease::Linear);
}

engine::Vec2 ItemPanaceaView::CounterPosition() const {
    return _hud->RectPanacea.Get().Position;
}

} // namespace game
