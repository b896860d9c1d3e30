#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace game {

class View;

/// Passes the contacts of its object up to the nearest view. Within a frame, each other object is passed on at most
/// once per phase; objects without a view or a parent are never passed on.
///
/// Data: ignoredMasks (the layers that it keeps quiet about).
class ViewContactRelay : public engine::Component, public engine::ContactListener {
public:
    void Load(engine::Fields& fields) override;
    void Start() override;

protected:
    enum class Phase { Enter, Stay, Exit };

    explicit ViewContactRelay(std::string_view className) : _className(className) {}

    /// The view of the other party, or null when the report is to be dropped.
    View* Admit(const engine::Collider& other, Phase phase);
    /// There is one whenever a report has been admitted.
    View& ParentView() const { return *_parentView; }

private:
    struct Handled {
        int InstanceId;
        Phase When;

        bool operator==(const Handled&) const = default;
    };

    bool IsFirstInFrame(Handled report);

    std::string_view _className;
    engine::LayerMask _ignoredMasks;
    View* _parentView = nullptr;
    std::vector<Handled> _handled;
    std::int64_t _handledFrame = 0;
};

} // namespace game
