/*
 * Loads the base element's fields first, then whether touches are taken.
 */
#include "engine/ui/controls/TouchTarget.h"

#include "engine/data/Fields.h"

namespace engine {

void TouchTarget::Load(Fields& fields) {
    UIElement::Load(fields);
    fields.Read("Interactable", _isInteractable);
}

} // namespace engine
