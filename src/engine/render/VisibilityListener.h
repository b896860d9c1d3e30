#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Is told when the `SpriteRenderer` of its object comes into the view of any camera, and when it leaves them all.
class VisibilityListener : public Component {
public:
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;

    void LateUpdate() override;
    void OnDisable() override { Report(false); }

private:
    void Report(bool isVisible);

    bool _isVisible = false;
};

} // namespace engine
