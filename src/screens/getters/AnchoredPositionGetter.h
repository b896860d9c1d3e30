#pragma once

#include "engine/binding/Getter.h"
#include "engine/ui/layout/RectTransform.h"

namespace game {

/// Gives a property its element's anchored position, as it is when the binding is set up.
class AnchoredPositionGetter final : public engine::Getter<engine::Vec3> {
private:
    engine::Vec3 Value() override {
        return {engine::RectTransform::Of(Object()).AnchoredPosition(), Transform().LocalPosition().z};
    }
};

} // namespace game
