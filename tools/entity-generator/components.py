"""Components.h: the component types, and the interfaces that span several contexts."""

import cpp
from accessors import entity_methods


def files(world):
    referred = sorted({component.referred_class.removeprefix("game::") for component in world.components} - {""})
    body = [f"class {name};" for name in referred] + [""]
    body += cpp.flatten(struct(component) for component in world.components)
    body += cpp.flatten(_shared_interface(component) for component in world.components if component.is_shared)
    body += cpp.flatten(_joined_interface(interface) for interface in world.interfaces)
    yield "Components.h", cpp.header(["engine/ecs/IEntity.h", *world.includes], body)


def struct(component):
    """A flag needs no type: it is one bit of its entity."""
    if component.is_flag:
        return []
    return [f"struct {component.name}Component {{", f"    {component.type} {component.field}{{}};", "};", ""]


def _shared_interface(component):
    name = f"I{component.name}Entity"
    methods = [method.declaration("virtual ", " = 0") for method in entity_methods(component, "")]
    return [f"class {name} {{", "public:", f"    virtual ~{name}() = default;", *methods, "};", ""]


def _joined_interface(interface):
    bases = ["engine::IEntity", *(f"I{name}Entity" for name in interface.components)]
    return [f"class {interface.name} : {', '.join(f'public virtual {base}' for base in bases)} {{}};", ""]
