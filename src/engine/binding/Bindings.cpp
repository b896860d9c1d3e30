/*
 * Ties the components of an object to the properties of a context. Load keeps the fields as data,
 * and Bind resolves them against a scope, again for each new one. Every binding goes through
 * Follow or FollowCondition, which listen for changes and also show the current state at once. The
 * callbacks hold plain pointers and references to properties and components, so those must stay
 * alive while the connections can still fire.
 */
#include "engine/binding/Bindings.h"

#include <functional>

#include <fmt/format.h>

#include "engine/binding/Property.h"
#include "engine/render/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace engine {
namespace {

struct Term {
    Observable* Source;
    bool IsNegated;

    // The inequality flips a negated term: a set source then gives 1 != 1, so the term does not
    // hold.
    bool Holds() const { return Source->IsSet() != IsNegated; }
};

std::vector<Term> ReadTerms(const DataNode& condition, const ContextScope& scope) {
    std::vector<Term> terms;
    for (const DataNode& term : condition.IsList() ? condition.Items() : std::vector{condition}) {
        const bool isNegated = term.Text().starts_with('!');
        // The flag doubles as the number of characters to drop, so "!IsLocked" looks up IsLocked.
        terms.push_back({&scope.Require<Observable>(term.Text().substr(isNegated), term), isNegated});
    }
    return terms;
}

} // namespace

// The partition must be stable to keep the other fields in written order: Active, Text, Color
// becomes Text, Color, Active.
void Bindings::Load(Fields& fields) {
    _fields = fields.TakeRest();
    // The object is switched last, so that it wakes with its other values in place.
    std::ranges::stable_partition(_fields, [](const DataNode& field) { return field.Key() != "Active"; });
}

void Bindings::Bind(const ContextScope& scope) {
    // Detaches the listeners of the previous bind; otherwise properties of the old context would
    // go on driving the object.
    _connections.clear();
    for (const DataNode& field : _fields)
        Connect(field, scope);
}

template <class T, class Show>
void Bindings::Follow(const DataNode& path, const ContextScope& scope, Show show) {
    auto& property = scope.Require<Property<T>>(path);
    // Changed carries no value, so the listener reads the property anew each time.
    _connections.push_back(property.Changed.Listen([&property, show] { show(property.Get()); }));
    show(property.Get());
}

template <class T>
T& Bindings::Target(const DataNode& field) const {
    T* target = Object().GetComponent<T>();
    if (!target)
        field.Fail(fmt::format("the object has no {} to bind", TypeName<T>()));
    return *target;
}

void Bindings::Connect(const DataNode& field, const ContextScope& scope) {
    using std::bind_front;
    const std::string& kind = field.Key();
    if (kind == "Active")
        FollowCondition(field, scope, bind_front(&SceneObject::SetActive, &Object()));
    else if (kind == "Interactable")
        FollowCondition(field, scope, bind_front(&TouchTarget::SetInteractable, &Target<TouchTarget>(field)));
    else if (kind == "Text")
        Follow<std::string>(field, scope, bind_front(&Text::SetValue, &Target<Text>(field)));
    else if (kind == "Sprite")
        Follow<const Sprite*>(field, scope, bind_front(&Image::SetSprite, &Target<Image>(field)));
    else if (kind == "Fill")
        Follow<float>(field, scope, bind_front(&Image::SetFillAmount, &Target<Image>(field)));
    else if (kind == "Color")
        Follow<Color>(field, scope, bind_front(&Tintable::SetColor, &Target<Tintable>(field)));
    else if (kind == "Alpha")
        Follow<float>(field, scope, bind_front(&CanvasGroup::SetAlpha, &CanvasGroup::Of(Object())));
    else if (kind == "Touchable")
        FollowCondition(field, scope, bind_front(&CanvasGroup::SetTouchable, &CanvasGroup::Of(Object())));
    else if (kind == "Position")
        Follow<Vec3>(field, scope, bind_front(&RectTransform::SetAnchoredPosition, &RectTransform::Of(Object())));
    else if (kind == "Size")
        Follow<Vec2>(field, scope, bind_front(&RectTransform::SetSizeDelta, &RectTransform::Of(Object())));
    else if (kind == "Rotation")
        Follow<Vec3>(field, scope, bind_front(&Transform::SetLocalEulers, &Transform()));
    else if (kind == "Scale")
        Follow<Vec3>(field, scope, [this](Vec3 scale) { Transform().SetLocalScale(scale); });
    else if (kind == "Value")
        ConnectSlider(field, scope);
    else if (kind == "Animator")
        ConnectAnimator(field, scope);
    else
        field.Fail("unknown binding");
}

void Bindings::ConnectSlider(const DataNode& path, const ContextScope& scope) {
    auto& slider = Target<Slider>(path);
    auto& property = scope.Require<Property<float>>(path);
    // The property is shown first, while this binding has no Moved listener yet, so the initial
    // SetValue cannot write back through it.
    Follow<float>(path, scope, std::bind_front(&Slider::SetValue, &slider));
    _connections.push_back(slider.Moved.Listen([&property](float value) { property.Set(value); }));
}

void Bindings::ConnectAnimator(const DataNode& parameters, const ContextScope& scope) {
    auto& animator = Target<Animator>(parameters);
    // Each key names a bool parameter of the animator, and its value is a full condition, negation
    // and lists included. The callback owns a copy of the key, as it outlives this loop.
    for (const DataNode& parameter : parameters.Entries())
        FollowCondition(parameter, scope,
                        [&animator, name = parameter.Key()](bool holds) { animator.SetBool(name, holds); });
}

void Bindings::FollowCondition(const DataNode& condition, const ContextScope& scope, std::function<void(bool)> show) {
    const std::vector terms = ReadTerms(condition, scope);
    // The whole condition is worked out again whenever one term changes. For IsShow and !IsLocked
    // with both properties set the result is false, and it turns true once IsLocked is cleared. An
    // empty list counts as true. The terms are copied in because the callback outlives this call.
    const auto refresh = [terms, show] { show(std::ranges::all_of(terms, &Term::Holds)); };
    for (const Term& term : terms)
        _connections.push_back(term.Source->Changed.Listen(refresh));
    refresh();
}

} // namespace engine
