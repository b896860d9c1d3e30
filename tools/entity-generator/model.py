"""Reads and checks the component declarations."""

import tomllib
from dataclasses import dataclass, field as default

MAX_COMPONENTS = 64  # the bits of engine::ComponentSet


class DeclarationError(Exception):
    pass


def lower_first(name):
    return name[0].lower() + name[1:]


@dataclass
class Component:
    name: str
    doc: str
    contexts: list
    type: str = ""
    field: str = "Value"
    unique: bool = False
    events: list = default(default_factory=list)
    listener: str = ""  # the interface, when this is a list of listeners

    @property
    def is_flag(self):
        return not self.type

    @property
    def is_shared(self):
        return len(self.contexts) > 1

    @property
    def referred_class(self):
        """The class that the field points to, if it is a pointer."""
        return self.type[:-1] if self.type.endswith("*") else ""

    @property
    def member(self):
        return "_" + lower_first(self.name)


@dataclass
class Event:
    """The change of one component in one context, as told to listeners."""

    component: Component
    context: str
    kind: str

    @property
    def subject(self):
        return self.component.name + ("Removed" if self.kind == "Removed" else "")

    @property
    def name(self):
        return (self.context if self.component.is_shared else "") + self.subject

    @property
    def has_value(self):
        return self.kind == "Added" and not self.component.is_flag

    @property
    def listeners(self):
        interface = f"I{self.name}Listener"
        return Component(f"{self.name}Listener", "In the order of registration.", [self.context],
                         type=f"std::vector<{interface}*>", listener=interface)


@dataclass
class Interface:
    name: str
    components: list
    contexts: list


@dataclass
class Context:
    name: str
    components: list  # in index order, listener lists included
    events: list
    interfaces: list

    @property
    def uniques(self):
        return [component for component in self.components if component.unique]


@dataclass
class World:
    includes: list
    components: list
    interfaces: list
    contexts: list


def load(path):
    with open(path, "rb") as file:
        try:
            document = tomllib.load(file)
        except tomllib.TOMLDecodeError as error:
            raise DeclarationError(error) from error
    names = sorted(document.get("contexts", []))
    components = _in_index_order(_records(Component, document.get("components", {}), names))
    interfaces = _records(Interface, document.get("interfaces", {}), names)
    for component in components:
        _require_known(component.name, "event", component.events, ["Added", "Removed"])
    contexts = [_context(name, components, interfaces) for name in names]
    return World(document.get("includes", []), components, interfaces, contexts)


def _records(record_type, tables, context_names):
    records = []
    for name, table in tables.items():
        try:
            records.append(record_type(name, **table))
        except TypeError as error:
            raise DeclarationError(f"{name}: {error}") from error
        _require_known(name, "context", records[-1].contexts, context_names)
    return records


def _context(name, all_components, all_interfaces):
    components = [component for component in all_components if name in component.contexts]
    events = [Event(component, name, kind) for component in components for kind in component.events]
    interfaces = [interface for interface in all_interfaces if name in interface.contexts]
    shared = [component.name for component in components if component.is_shared]
    for interface in interfaces:
        _require_known(interface.name, f"shared {name} component", interface.components, shared)
    components = _in_index_order(components + [event.listeners for event in events])
    if len(components) > MAX_COMPONENTS:
        raise DeclarationError(f"{name}: more than {MAX_COMPONENTS} components")
    return Context(name, components, events, interfaces)


def _in_index_order(components):
    return sorted(components, key=lambda component: f"{component.name}Component".lower())


def _require_known(owner, what, names, known):
    for name in names:
        if name not in known:
            raise DeclarationError(f'{owner}: unknown {what} "{name}"')
