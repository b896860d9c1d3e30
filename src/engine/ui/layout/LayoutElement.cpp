#include "engine/ui/layout/LayoutElement.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/ui/UserInterface.h"

namespace engine {

void LayoutElement::Load(Fields& fields) {
    UIElement::Load(fields);
    fields.Read("Fit", _fit);
    _resized = RectTransform().Resized.Listen([this] { Invalidate(); });
}

void LayoutElement::OnEnable() {
    _needsArranging = false;
    Invalidate();
}

void LayoutElement::Invalidate() {
    if (!std::exchange(_needsArranging, true) && IsActiveAndEnabled())
        GetEngine().UI().RequestLayout(*this);
}

void LayoutElement::ArrangeIfNeeded() {
    if (!_needsArranging)
        return;
    // The flag stays up meanwhile, so the changes that it makes itself do not ask for another pass.
    Arrange();
    _needsArranging = false;
}

void LayoutElement::FitTo(Vec2 contentSize) {
    if (_fit != ContentFit::None)
        RectTransform().SetSize(glm::mix(RectTransform().Size(), contentSize, FittedAxes()));
}

} // namespace engine
