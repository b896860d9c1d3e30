#pragma once

#include "engine/ui/layout/RectTransform.h"

namespace engine {

/// A component that works on its object's rectangle. An override of `Load` calls this one first.
class UIElement : public Component {
public:
    engine::RectTransform& RectTransform() const { return *_rectTransform; }

    void Load(Fields&) override { _rectTransform = &engine::RectTransform::Of(Object()); }

private:
    engine::RectTransform* _rectTransform = nullptr;
};

} // namespace engine
