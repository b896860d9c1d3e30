/*
 * Gives each finger to one target from press to release and remembers the pair as a grip.
 * RouteTouches sends a new touch to Press and a known one to Follow, which may pass the finger on
 * to a surrounding scroll area. Targets are held by references that can become empty, so a grip
 * can outlive its target until the finger lifts. Layout requests wait in a separate queue for
 * UpdateLayout. ReachableButtons uses the same target search as real touches, so covered buttons
 * are judged alike.
 */
#include "engine/ui/UserInterface.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {
namespace {

/// How far, in screen units, a finger may stray on a button inside a scroll area and still tap it.
constexpr float TapSlop = 14;

/// Where a button is tried, as fractions of its rectangle.
constexpr std::array<Vec2, 7> ProbePoints{
    {{0.5f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.15f}, {0.5f, 0.85f}, {0.02f, 0.5f}, {0.98f, 0.5f}}};

/// The scroll area that takes over when the target is dragged.
ScrollArea* ScrollAreaAround(const TouchTarget& target) {
    // A draggable target keeps its finger. This also ends the search once a scroll area itself is
    // the target.
    return target.IsDraggable() ? nullptr : target.Object().GetComponentInParent<ScrollArea>();
}

} // namespace

void UserInterface::Add(Canvas& canvas) {
    // Put in front before the stable sort, so that among canvases of equal order the one added
    // last is topmost.
    _canvases.insert(_canvases.begin(), &canvas);
    std::ranges::stable_sort(_canvases, std::greater(), &Canvas::SortingOrder);
}

void UserInterface::RequestLayout(LayoutElement& element) {
    _layoutRequests.emplace_back(element);
}

void UserInterface::UpdateLayout() {
    // The list grows as arranging one element resizes others.
    for (std::size_t i = 0; i < _layoutRequests.size(); ++i) {
        if (LayoutElement* element = _layoutRequests[i].Get())
            element->ArrangeIfNeeded();
    }
    // A second pass, so that finishing starts only after the whole queue, with all it gained on
    // the way, has been arranged.
    for (const auto& element : _layoutRequests) {
        if (element && element->IsActiveAndEnabled())
            element->FinishLayout();
    }
    _layoutRequests.clear();
}

void UserInterface::RouteTouches(Input& input) {
    for (const Touch& touch : input.AllTouches()) {
        const auto grip = std::ranges::find(_grips, touch.FingerId, &Grip::FingerId);
        if (grip != _grips.end()) {
            Follow(*grip, touch);
            if (touch.IsOver())
                _grips.erase(grip);
        } else if (touch.Phase == TouchPhase::Began && Press(touch)) {
            input.Take(touch.FingerId);
        }
    }
}

bool UserInterface::Press(const Touch& touch) {
    TouchTarget* target = TargetAt(touch.Position);
    if (!target)
        return false;
    // A finger that stops a gliding list does not tap what happens to pass beneath it.
    if (ScrollArea* area = ScrollAreaAround(*target); area && area->IsGliding())
        target = area;
    // A second finger on a held target is still taken from the game but gets no grip, so a target
    // follows one finger at a time.
    if (!IsHeld(*target)) {
        auto* canvas = target->Object().GetComponentInParent<Canvas>();
        _grips.push_back({touch.FingerId, touch.Position, canvas, target});
        target->OnPress(canvas->ScreenToWorld(touch.Position));
    }
    return true;
}

void UserInterface::Follow(Grip& grip, const Touch& touch) {
    if (!grip.Target)
        return;
    if (!grip.Target->IsActiveAndEnabled() || touch.Phase == TouchPhase::Canceled) {
        // The reference is emptied before the call, so later touches of this finger cannot release
        // the target twice.
        std::exchange(grip.Target, {})->OnRelease(false);
        return;
    }
    // Measured from where the finger began: 10 units away is still a tap, 20 units away goes to
    // the scroll area, if there is one.
    if (glm::distance(grip.Start, touch.Position) > TapSlop)
        HandToScrollArea(grip, touch.Position);
    if (!grip.Target)
        return;
    grip.Target->OnHold(grip.Canvas->ScreenToWorld(touch.Position));
    // It is a tap only if the finger lifts where this same target is still the topmost.
    if (touch.IsOver())
        grip.Target->OnRelease(TargetAt(touch.Position) == grip.Target.Get());
}

void UserInterface::HandToScrollArea(Grip& grip, Vec2 position) {
    ScrollArea* area = ScrollAreaAround(*grip.Target);
    if (!area)
        return;
    std::exchange(grip.Target, {})->OnRelease(false);
    // Another finger already drags the area, so this one keeps an empty grip and does nothing more
    // until it lifts.
    if (IsHeld(*area))
        return;
    grip.Target = area;
    // The drag starts at the edge of the slop, not at the finger. Pressed at (100, 100) and now at
    // (100, 120), it grips at (100, 114), so the content moves by 6 and does not jump by 20.
    area->OnPress(grip.Canvas->ScreenToWorld(grip.Start + Normalized(position - grip.Start) * TapSlop));
}

bool UserInterface::IsHeld(const TouchTarget& target) const {
    return std::ranges::any_of(_grips, [&target](const Grip& grip) { return grip.Target.Get() == &target; });
}

TouchTarget* UserInterface::TargetAt(Vec2 screen) const {
    for (const Canvas* canvas : _canvases) {
        if (TouchTarget* target = canvas->TargetAt(screen))
            return target;
    }
    return nullptr;
}

std::vector<ReachableButton> UserInterface::ReachableButtons() const {
    std::vector<ReachableButton> reachable;
    std::vector<ReachableButton> partlyCovered;
    for (const Canvas* canvas : _canvases) {
        const Rect screen{Vec2(0), canvas->Object().RequireComponent<RectTransform>().Size()};
        for (const Button* button : canvas->Object().GetComponentsInChildren<Button>()) {
            if (!button->IsActiveAndEnabled() || !button->IsInteractable())
                continue;
            const Rect rect = button->RectTransform().LocalRect();
            const auto onScreen = [&](Vec2 probe) {
                return canvas->WorldToScreen(button->Transform().TransformPoint(rect.Position + rect.Size * probe));
            };
            // The projection turns each fraction into a screen position for the test, while the
            // iterator still points at the fraction. The centre comes first, so the other points
            // are tried only when it is off screen or covered.
            const auto hit = std::ranges::find_if(
                ProbePoints, [&](Vec2 point) { return screen.Contains(point) && TargetAt(point) == button; }, onScreen);
            if (hit != ProbePoints.end())
                (hit == ProbePoints.begin() ? reachable : partlyCovered)
                    .push_back({button->CommandName(), button->ArgumentText(), button->Caption(), onScreen(*hit)});
        }
    }
    reachable.insert(reachable.end(), partlyCovered.begin(), partlyCovered.end());
    return reachable;
}

} // namespace engine
