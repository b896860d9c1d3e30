/*
 * Files each object under its roles with the binding index as key, and runs a role by walking its
 * map in key order. Singles may therefore be added in the order they are made and still run in
 * binding order.
 */
#include "engine/container/Lifecycle.h"

namespace engine {
namespace {

template <class Role>
void List(std::multimap<int, Role*>& members, Role* member, int order) {
    if (member)
        members.emplace(order, member);
}

template <class Role>
void Run(const std::multimap<int, Role*>& members, void (Role::*step)()) {
    for (const auto& [order, member] : members)
        (member->*step)();
}

} // namespace

void Lifecycle::Add(const Roles& roles, int bindingIndex) {
    List(_initializables, roles.Initialize, bindingIndex);
    List(_tickables, roles.Tick, bindingIndex);
    List(_fixedTickables, roles.FixedTick, bindingIndex);
    List(_lateTickables, roles.LateTick, bindingIndex);
    // Negated keys reverse the order: bindings 0, 1 and 2 become 0, -1 and -2, so 2 is disposed
    // first.
    List(_disposables, roles.Dispose, -bindingIndex);
}

void Lifecycle::Initialize() {
    Run(_initializables, &Initializable::Initialize);
}

void Lifecycle::Tick() {
    Run(_tickables, &Tickable::Tick);
}

void Lifecycle::FixedTick() {
    Run(_fixedTickables, &FixedTickable::FixedTick);
}

void Lifecycle::LateTick() {
    Run(_lateTickables, &LateTickable::LateTick);
}

// The lists are emptied afterwards, so a second call disposes nothing.
void Lifecycle::Dispose() {
    Run(_disposables, &Disposable::Dispose);
    *this = {};
}

} // namespace engine
