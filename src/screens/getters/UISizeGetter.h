#pragma once

#include "engine/binding/Getter.h"
#include "engine/ui/layout/RectTransform.h"

namespace game {

/// Gives a property its element's size delta, as it is when the binding is set up.
class UISizeGetter final : public engine::Getter<engine::Vec2> {
private:
    engine::Vec2 Value() override { return engine::RectTransform::Of(Object()).SizeDelta(); }
};

} // namespace game
