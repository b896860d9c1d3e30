#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

/// A card of a carousel. Its "CanvasGroup" grows opaque away from the centre, so it belongs to a veil over the card.
class SnapScrollItemView final : public engine::Component {
public:
    float GetAlpha() const { return _canvasGroup->Alpha(); }
    void SetAlpha(float alpha) { _canvasGroup->SetAlpha(alpha); }

    void Load(engine::Fields& fields) override { fields.Require("CanvasGroup", _canvasGroup); }

private:
    engine::CanvasGroup* _canvasGroup = nullptr;
};

} // namespace game
