/*
 * Walks the tree below a canvas in two directions: forwards to draw, so that later objects land on
 * top, and backwards to find what a finger touches. Drawing passes the look down by value, so what
 * one branch multiplies into it does not reach its siblings. Load stores the rectangle that both
 * coordinate conversions use, so it must run before them. While enabled, the canvas is registered
 * with the user interface, which asks it for targets.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/UserInterface.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {
namespace {

/// What an object takes over from the groups and pressed buttons above it.
struct Look {
    Color Tint;
    Mat4 Distortion{1}; ///< In world space.
};

float AlphaOf(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    return group ? group->Alpha() : 1;
}

void DrawComponent(Component& component, const Look& look, Painter& painter) {
    if (const auto* graphic = dynamic_cast<Graphic*>(&component)) {
        painter.SetTransform(look.Distortion * component.Transform().Matrix());
        graphic->Paint(painter, look.Tint);
    } else if (auto* drawable = dynamic_cast<Drawable*>(&component)) {
        // A drawable gets the identity transform and neither tint nor distortion. Additive mode is
        // reset so that it does not leak into whatever is painted next.
        painter.SetTransform(Mat4(1));
        drawable->Draw(painter);
        painter.SetAdditive(false);
    }
}

void DrawTree(const SceneObject& object, Look look, Painter& painter) {
    if (!object.IsActive())
        return;
    // Alphas multiply down the tree: a group at 0.5 inside another at 0.5 draws at 0.25. At zero
    // the whole branch is skipped.
    look.Tint.A *= AlphaOf(object);
    if (look.Tint.A <= 0)
        return;
    if (const auto* button = object.GetComponent<Button>())
        look = {look.Tint * button->Tint(), look.Distortion * button->Distortion()};
    for (const auto& component : object.Components()) {
        if (component->IsEnabled())
            DrawComponent(*component, look, painter);
    }
    const auto* clip = object.GetComponent<Clip>();
    if (clip) {
        // Set again because the components above may have left another transform. The clip begins
        // after the object's own components, so it cuts only the children.
        painter.SetTransform(look.Distortion * object.Transform().Matrix());
        painter.PushClip(clip->RectTransform().LocalRect());
    }
    for (const SceneObject* child : object.Children())
        DrawTree(*child, look, painter);
    if (clip)
        painter.PopClip();
}

bool IsTouchable(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    return !group || group->IsTouchable();
}

TouchTarget* TargetIn(const SceneObject& object, Vec2 world) {
    if (!object.IsActive() || !IsTouchable(object))
        return nullptr;
    if (const auto* clip = object.GetComponent<Clip>(); clip && !clip->RectTransform().Contains(world))
        return nullptr;
    // Children are asked before their parent, and the last child first, since that is the reverse
    // of the drawing order.
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (TouchTarget* target = TargetIn(**child, world))
            return target;
    }
    auto* target = object.GetComponent<TouchTarget>();
    return target && target->TakesTouches() && target->RectTransform().Contains(world) ? target : nullptr;
}

} // namespace

void Canvas::Load(Fields& fields) {
    Drawable::Load(fields);
    const auto* camera = Object().GetComponentInParent<Camera>();
    if (!camera)
        fields.Node().Fail("a canvas must lie below a camera");
    const Vec2 screenSize = GetEngine().Device().ScreenSize;
    // With an orthographic size of 5 and a screen 1000 units high the scale is 0.01, so the
    // rectangle spans 10 units of its parent.
    Transform().SetLocalScale(2 * camera->OrthographicSize() / screenSize.y);
    _rect = &RectTransform::Of(Object());
    _rect->SetSize(screenSize);
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    GetEngine().UI().Add(*this);
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    GetEngine().UI().Remove(*this);
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    return Transform().TransformPoint(screen + _rect->LocalRect().Min());
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    return Transform().InverseTransformPoint(world) - _rect->LocalRect().Min();
}

TouchTarget* Canvas::TargetAt(Vec2 screen) const {
    return TargetIn(Object(), ScreenToWorld(screen));
}

void Canvas::Draw(Painter& painter) {
    // Starts at the children, because drawing the canvas's own object would call this method again
    // without end.
    for (const SceneObject* child : Object().Children())
        DrawTree(*child, {}, painter);
}

} // namespace engine
