#pragma once

#include "engine/ui/UIElement.h"
#include "engine/ui/layout/Alignment.h"

namespace engine {

/// An element whose content has to be arranged in its rectangle, and which may take the size of that content (the field
/// "Fit"). The work is put off until the frame is about to be drawn, and skipped while the element is inactive.
class LayoutElement : public UIElement {
public:
    void Invalidate();
    void ArrangeIfNeeded();
    /// Called after a change, once every rectangle has its final size.
    virtual void FinishLayout() {}

    glm::bvec2 FittedAxes() const { return AxesOf(_fit); }

    void Load(Fields& fields) override;
    void OnEnable() override;

protected:
    virtual void Arrange() = 0;
    /// Takes `contentSize` along the fitted axes.
    void FitTo(Vec2 contentSize);

private:
    ContentFit _fit = ContentFit::None;
    Connection _resized;
    bool _needsArranging = false;
};

} // namespace engine
