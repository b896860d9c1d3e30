"""One header for each context, and Contexts.h and Contexts.cpp for the world that holds them."""

import cpp
from accessors import context_methods, entity_methods
from components import struct
from events import listener_interface
from model import lower_first


def files(world):
    for context in world.contexts:
        body = [f"class {context.name}Entity;", ""]
        body += cpp.flatten(listener_interface(event) + struct(event.listeners) for event in context.events)
        body += _lookup(context) + _matchers(context) + _entity_class(context) + _context_class(context)
        yield f"{context.name}Context.h", cpp.header(["engine/ecs/Context.h", "entities/Components.h", "<array>"], body)
    headers = [f"entities/{context.name}Context.h" for context in world.contexts]
    yield "Contexts.h", cpp.header(headers, _world_class(world.contexts))
    definitions = cpp.flatten(_definitions(context) for context in world.contexts)
    yield "Contexts.cpp", cpp.source(["entities/Contexts.h", "engine/ecs/EntityError.h", "<algorithm>"], definitions)


def _lookup(context):
    return [
        f"struct {context.name}ComponentsLookup {{",
        *(f"    static constexpr int {each.name} = {index};" for index, each in enumerate(context.components)),
        f"    static constexpr int TotalComponents = {len(context.components)};",
        "    static constexpr std::array<std::string_view, TotalComponents> ComponentNames{",
        *(f'        "{each.name}",' for each in context.components),
        "    };",
        "};",
        "",
    ]


def _matchers(context):
    lookup = f"{context.name}ComponentsLookup"
    return [
        f"struct {context.name}Matcher : engine::Matchers<{context.name}Entity> {{",
        *(f"    static constexpr Component {each.name}{{{lookup}::{each.name}}};" for each in context.components),
        "};",
        "",
    ]


def _entity_class(context):
    bases = ["engine::Entity", *(interface.name for interface in context.interfaces)]
    bases += [f"virtual I{each.name}Entity" for each in context.components if each.is_shared]
    lines = [f"class {context.name}Entity final", "    : " + ",\n      ".join(f"public {base}" for base in bases) + " {"]
    lines += ["public:", "    using Entity::Entity;", ""]
    for component in context.components:
        suffix = " override" if component.is_shared else ""
        methods = [method.declaration(suffix=suffix) for method in entity_methods(component, context.name)]
        lines += [f"    /// {component.doc}", *methods, ""]
    members = [f"    {each.name}Component {each.member};" for each in context.components if not each.is_flag]
    return [*lines, "private:", *members, "};", ""]


def _context_class(context):
    entity = f"game::{context.name}Entity"
    lines = [f"class {context.name}Context final : public engine::Context<{entity}> {{"]
    lines += ["public:", f"    {context.name}Context();", ""]
    for component in context.uniques:
        methods = [method.declaration() for method in context_methods(component, context.name)]
        lines += [f"    /// {component.doc}", *methods, ""]
    groups = [f"    engine::Group<{entity}>& {each.member}Group;" for each in context.uniques]
    return [*lines, "private:", *groups, "};", ""]


def _world_class(contexts):
    members = [(context.name, f"{context.name}Context", f"_{lower_first(context.name)}") for context in contexts]
    return [
        "/// The entity world of one game.",
        "class Contexts final {",
        "public:",
        *(f"    {const}{type_name}& {name}() {const}{{ return {member}; }}"
          for name, type_name, member in members for const in ("", "const ")),
        "",
        "private:",
        *(f"    {type_name} {member};" for _, type_name, member in members),
        "};",
        "",
    ]


def _definitions(context):
    name = context.name
    initializers = [f'Context({{"{name}", {name}ComponentsLookup::ComponentNames}})']
    initializers += [f"{each.member}Group(GetGroup({name}Matcher::{each.name}))" for each in context.uniques]
    lines = [f"{name}Context::{name}Context()", "    : " + ",\n      ".join(initializers) + " {}", ""]
    for component in context.uniques:
        lines += cpp.flatten(method.definition(f"{name}Context") for method in context_methods(component, name))
    for component in context.components:
        lines += cpp.flatten(method.definition(f"{name}Entity") for method in entity_methods(component, name))
    return lines
