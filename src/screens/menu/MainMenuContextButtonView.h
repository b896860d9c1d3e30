#pragma once

#include "engine/base/Math.h"
#include "world/View.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// A tab button. While selected it stands higher and shows its "BackgroundCanvasGroup".
class MainMenuContextButtonView final : public View {
public:
    static constexpr float ADD_SELECTED_POS_Y = 15;

    /// Animates from wherever it stands.
    void SetSelected(bool isSelected);

    void Load(engine::Fields& fields) override;
    void Construct(engine::Container& container) override;

private:
    engine::CanvasGroup* _backgroundCanvasGroup = nullptr;
    engine::Vec2 _initialPosition{0};
    engine::Tween _selectSequence;
};

} // namespace game
