/*
 * Builds services by recursion: Resolve runs a binding's Create, whose constructor parameters call
 * Resolve again, until it meets bindings that already have an Instance. The names in _chain trace
 * that path for error messages.
 */
#include "engine/container/Container.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace engine {

Container::Container() {
    BindAsIs(*this);
    BindAsIs(_lifecycle);
}

Container::~Container() {
    // A vector promises no order of destruction for its elements, so they are popped from the
    // back.
    while (!_owned.empty())
        _owned.pop_back();
}

void Container::CreateSingles() {
    // Gathered before the first Resolve, because making a service may add bindings; growing the
    // deque leaves pointers to the existing ones valid.
    std::vector<const Binding*> singles;
    for (const Binding& binding : _bindings) {
        if (binding.Lifetime == Kind::Single)
            singles.push_back(&binding);
    }
    std::ranges::stable_sort(singles, {}, &Binding::Pass);
    for (const Binding* single : singles)
        Resolve(single->Type);
}

void Container::Add(Binding binding) {
    const TypeId type = binding.Type;
    if (_byType.contains(type))
        throw std::logic_error(fmt::format("{} is bound twice", type->Name));
    binding.Index = static_cast<int>(_bindings.size());
    _byType[type] = &_bindings.emplace_back(std::move(binding));
}

Container::Binding& Container::Find(TypeId type) {
    const auto found = _byType.find(type);
    if (found == _byType.end())
        throw std::logic_error(fmt::format("{} is not bound (needed by {})", type->Name, fmt::join(_chain, " > ")));
    return *found->second;
}

void* Container::Resolve(TypeId type) {
    Binding& binding = Find(type);
    if (binding.Instance)
        return binding.Instance;
    if (binding.IsBeingMade)
        throw std::logic_error(fmt::format("a circle of constructors: {} > {}", fmt::join(_chain, " > "), type->Name));

    _chain.push_back(type->Name);
    binding.IsBeingMade = true;
    // Create returns before its result is added, so whatever it resolved stands earlier in _owned
    // and is destroyed later.
    void* instance = _owned.emplace_back(binding.Create(*this)).get();
    binding.IsBeingMade = false;
    if (binding.Lifetime != Kind::Transient)
        binding.Instance = instance;
    for (void** field : std::exchange(binding.Waiting, {}))
        *field = instance;

    // A shared binding has its Instance by now, so a Construct or Fill that leads back here finds
    // it instead of making another.
    const Roles roles = binding.TakeUp(instance, *this);
    if (binding.Lifetime == Kind::Single)
        _lifecycle.Add(roles, binding.Index);
    _chain.pop_back();
    return instance;
}

void Container::Inject(TypeId type, void*& field) {
    Binding& binding = Find(type);
    // There is no instance to hand out yet, so the field's address is kept for Resolve to write
    // to; the field must not move until then.
    if (binding.IsBeingMade)
        binding.Waiting.push_back(&field);
    else
        field = Resolve(type);
}

} // namespace engine
