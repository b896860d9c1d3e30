"""The listener interfaces, and EventSystems.h and EventSystems.cpp with the systems that call them."""

import cpp
from model import lower_first


def files(world):
    contexts = [context for context in world.contexts if context.events]
    classes, definitions = [], []
    for context in contexts:
        classes += cpp.flatten(_system_class(event) for event in context.events) + _group_class(context)
        definitions += cpp.flatten(_system_definition(event) for event in context.events) + _group_definition(context)
    includes = ["engine/ecs/Feature.h", "engine/ecs/ReactiveSystem.h", "entities/Contexts.h"]
    yield "EventSystems.h", cpp.header(includes, classes)
    yield "EventSystems.cpp", cpp.source(["entities/EventSystems.h"], definitions)


def listener_interface(event):
    name = event.listeners.listener
    value = f", {event.component.type} value" if event.has_value else ""
    return [
        f"class {name} {{",
        "public:",
        f"    virtual ~{name}() = default;",
        f"    virtual void On{event.subject}({event.context}Entity& entity{value}) = 0;",
        "};",
        "",
    ]


def _system_class(event):
    return [
        f"class {event.name}EventSystem final : public engine::ReactiveSystem<{event.context}Entity> {{",
        "public:",
        f"    explicit {event.name}EventSystem(Contexts& contexts);",
        "",
        "private:",
        f"    bool Filter(const {event.context}Entity& entity) const override;",
        "    void Execute(const Entities& entities) override;",
        "",
        "    /// A copy of the entity's list, which a listener may change while it is called.",
        f"    {event.listeners.type} _listeners;",
        "};",
        "",
    ]


def _system_definition(event):
    system, component, context = f"{event.name}EventSystem", event.component, event.context
    holds = f"{'!' if event.kind == 'Removed' else ''}entity.{'Is' if component.is_flag else 'Has'}{component.name}()"
    read = [f"        const auto value = entity->{component.name}().{component.field};"] if event.has_value else []
    return [
        f"{system}::{system}(Contexts& contexts)",
        f"    : ReactiveSystem(contexts.{context}(), {context}Matcher::{component.name},"
        f" engine::GroupEvent::{event.kind}) {{}}",
        "",
        f"bool {system}::Filter(const {context}Entity& entity) const {{",
        f"    return {holds} && entity.Has{event.listeners.name}();",
        "}",
        "",
        f"void {system}::Execute(const Entities& entities) {{",
        "    for (auto* entity : entities) {",
        "        if (!Filter(*entity)) continue; // changed by the listener of an earlier entity",
        *read,
        f"        _listeners = entity->{event.listeners.name}().Value;",
        f"        for (auto* listener : _listeners) listener->On{event.subject}(*entity{', value' if read else ''});",
        "    }",
        "}",
        "",
    ]


def _group_class(context):
    return [
        f"class {context.name}EventSystems final : public engine::Feature {{",
        "public:",
        f"    explicit {context.name}EventSystems(Contexts& contexts);",
        "",
        "private:",
        *(f"    {event.name}EventSystem {_member(event)};" for event in context.events),
        "};",
        "",
    ]


def _group_definition(context):
    return [
        f"{context.name}EventSystems::{context.name}EventSystems(Contexts& contexts)",
        "    : " + ", ".join(f"{_member(event)}(contexts)" for event in context.events) + " {",
        *(f"    Add({_member(event)});" for event in context.events),
        "}",
        "",
    ]


def _member(event):
    return "_" + lower_first(event.subject)
