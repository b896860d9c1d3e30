/*
 * Animates the vehicle as an endless sequence of two legs with a wait between them. OnEnable
 * builds the sequence from the current screen width and OnDisable kills it, so a changed width
 * takes effect at the next enabling. Drive turns a leg into a tween, whose steps all end in Place.
 */
#include "screens/windows/vehicle/ModaleItemVehicleUIView.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/RectTransform.h"

namespace game {
namespace {

constexpr float DriveDuration = 2;
constexpr float WaitDuration = 5;
// Three whole turns, so the wheels end the arrival at the angle from which the departure starts
// and do not jump.
constexpr float ArrivalWheelDegrees = -1080;
constexpr float DepartureWheelDegrees = -1440;

} // namespace

void ModaleItemVehicleUIView::Load(engine::Fields& fields) {
    fields.Require("PanelVehicle", _panelVehicle);
    fields.Require("WheelsArray", _wheels);
}

void ModaleItemVehicleUIView::OnEnable() {
    View::OnEnable();
    const float edge = GetEngine().Device().ScreenSize.x / 2;
    const Leg arrival{-edge, 0, ArrivalWheelDegrees, engine::Ease::OutQuart};
    const Leg departure{0, edge, DepartureWheelDegrees, engine::Ease::InQuart};
    // Puts the vehicle at the left edge at once, before the sequence makes its first step.
    Place(arrival, 0);
    // On real time, so that the vehicle drives also in a window opened from the pause.
    _sequence.Replace(GetEngine().Tweens().Sequence()).SetTarget(*this).SetUnscaled();
    _sequence.Append(Drive(arrival)).AppendInterval(WaitDuration).Append(Drive(departure));
    _sequence.SetLoops(engine::Tween::Forever);
}

void ModaleItemVehicleUIView::OnDisable() {
    View::OnDisable();
    _sequence.Kill();
}

engine::Tween ModaleItemVehicleUIView::Drive(const Leg& leg) {
    // The leg is captured by value, because the tween outlives the locals of OnEnable.
    const auto place = [this, leg](float progress) { Place(leg, progress); };
    return GetEngine().Tweens().FromTo(0.f, 1.f, DriveDuration, place).SetEase(leg.Ease);
}

// On a screen 1080 wide, half the arrival gives x = -270 and wheels at -540 degrees.
void ModaleItemVehicleUIView::Place(const Leg& leg, float progress) {
    _panelVehicle->SetAnchoredPosition({std::lerp(leg.FromX, leg.ToX, progress), 0});
    for (engine::Transform* wheel : _wheels)
        wheel->SetLocalEulers({0, 0, leg.WheelDegrees * progress});
}

} // namespace game
