/*
 * Maps class names to a function that makes the component and to the frame hooks it overrides, so
 * that objects can be built from names in data.
 */
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/base/TypeInfo.h"
#include "engine/scene/Component.h"

namespace engine {

/// The component classes that scene data can name, each by its class name.
class ComponentRegistry final {
public:
    struct Entry {
        std::unique_ptr<Component> (*Make)();
        std::bitset<FrameHookCount> Hooks;
    };

    // Adds one entry per listed type; a name that is already there keeps its first entry.
    template <class... Components>
    void Add() {
        (_entries.emplace(TypeName<Components>(), Entry{&Make<Components>, FrameHooksOf<Components>()}), ...);
    }

    const Entry* Find(std::string_view name) const {
        const auto found = _entries.find(name);
        return found == _entries.end() ? nullptr : &found->second;
    }

private:
    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }

    // The keys are views, so the names' text must outlive the registry.
    std::unordered_map<std::string_view, Entry> _entries;
};

} // namespace engine
