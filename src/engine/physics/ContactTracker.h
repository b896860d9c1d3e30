#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Collider;
struct PhysicsSettings;

/// Finds out after each step which colliders touch, and tells their listeners. The solver's own contacts would not do:
/// they begin anew whenever a shape is replaced, and exist only where a dynamic body takes part.
class ContactTracker final {
public:
    /// A contact outlasts this many steps apart, so that a rattling wheel is one contact and not twenty.
    static constexpr int StepsApartForExit = 6;

    explicit ContactTracker(const PhysicsSettings& settings) : _settings(settings) {}

    /// The colliders must be up to date.
    void Update(std::span<Collider* const> colliders);
    /// Drops the contacts of a collider that is switched off, without telling its own listeners.
    void Forget(const Collider& collider);

private:
    enum class Phase { Enter, Stay, Exit };

    struct Contact {
        Ref<Collider> Own;
        Ref<Collider> Other;
        bool IsTrigger = false;
        Vec2 Point{0};
        Vec2 Normal{0};
        int StepsApart = 0;
    };

    struct Report {
        Contact Subject;
        Phase When;
    };

    void Poll(Collider& own, std::span<Collider* const> colliders);
    void Record(const Contact& contact);
    void EndLapsedContacts();
    static void Deliver(const Report& report);

    const PhysicsSettings& _settings;
    std::vector<Contact> _contacts;
    std::vector<Report> _reports;
};

} // namespace engine
