"""The methods that a component gives its entity class and, when it is unique, its context class."""

from dataclasses import dataclass

from model import lower_first


@dataclass
class Method:
    result: str
    name: str
    parameters: str
    body: list
    const: bool = False
    default: str = ""  # of the last parameter

    def declaration(self, prefix="", suffix=""):
        default = f" = {self.default}" if self.default else ""
        return f"    {prefix}{self.result} {self.name}({self.parameters}{default}){self._qualifier}{suffix};"

    def definition(self, owner):
        head = f"{self.result} {owner}::{self.name}({self.parameters}){self._qualifier} {{"
        return [head, *(f"    {line}" for line in self.body), "}", ""]

    @property
    def _qualifier(self):
        return " const" if self.const else ""


def entity_methods(component, context_name):
    name, member = component.name, component.member
    index = f"{context_name}ComponentsLookup::{name}"
    if component.is_flag:
        return [
            Method("bool", f"Is{name}", "", [f"return HasComponent({index});"], const=True),
            Method("void", f"Set{name}", "bool value", [f"SetFlag({index}, value);"]),
        ]
    store = f"{member}.{component.field} = {'&' if component.referred_class else ''}new{component.field};"
    methods = [
        Method(f"const {name}Component&", name, "", [f"RequireComponent({index});", f"return {member};"], const=True),
        Method("bool", f"Has{name}", "", [f"return HasComponent({index});"], const=True),
        Method("void", f"Add{name}", _parameter(component), [f"AddComponent({index});", store]),
        Method("void", f"Replace{name}", _parameter(component), [f"ReplaceComponent({index});", store]),
        Method("void", f"Remove{name}", "", [f"RemoveComponent({index});"]),
    ]
    return methods + (_listener_methods(component, index) if component.listener else [])


def context_methods(component, context_name):
    name = component.name
    entity, holder = f"game::{context_name}Entity", f"{name}Entity()"
    methods = [Method(f"{entity}*", f"{name}Entity", "", [f"return {component.member}Group.GetSingleEntity();"], True)]
    exists = [f"return {holder} != nullptr;"]
    if component.is_flag:
        return methods + [
            Method("bool", f"Is{name}", "", exists, const=True),
            Method("void", f"Set{name}", "bool value", [
                f"if (value && !Is{name}()) CreateEntity().Set{name}(true);",
                f"if (!value && Is{name}()) {holder}->Destroy();",
            ]),
        ]
    value = f"new{component.field}"
    return methods + [
        Method(f"const {name}Component&", name, "", [
            f'if (!Has{name}()) throw engine::EntityError("{context_name} has no {name}.", "Set it first.");',
            f"return {holder}->{name}();",
        ], const=True),
        Method("bool", f"Has{name}", "", exists, const=True),
        Method(f"{entity}&", f"Set{name}", _parameter(component), [
            f"if (Has{name}()) throw engine::EntityError(",
            f'    "Could not set {name}!\\n{context_name} already has an entity with {name}Component!",',
            f'    "You should check if the context already has a {lower_first(name)}Entity before setting it'
            f' or use context.Replace{name}().");',
            "auto& entity = CreateEntity();",
            f"entity.Add{name}({value});",
            "return entity;",
        ]),
        Method("void", f"Replace{name}", _parameter(component),
               [f"(Has{name}() ? *{holder} : CreateEntity()).Replace{name}({value});"]),
        Method("void", f"Remove{name}", "", [f"if (Has{name}()) {holder}->Destroy();"]),
    ]


def _listener_methods(component, index):
    listeners = f"{component.member}.Value"
    return [
        Method("void", f"Add{component.name}", f"{component.listener}& value", [
            f"if (!HasComponent({index})) {listeners}.clear();",
            f"ReplaceComponent({index});",
            f"{listeners}.push_back(&value);",
        ]),
        Method("void", f"Remove{component.name}", f"{component.listener}& value, bool removeComponentWhenEmpty", [
            f"RequireComponent({index});",
            f"auto& listeners = {listeners};",
            "const auto first = std::find(listeners.begin(), listeners.end(), &value);",
            "if (first != listeners.end()) listeners.erase(first);",
            f"if (removeComponentWhenEmpty && listeners.empty()) RemoveComponent({index});",
            f"else ReplaceComponent({index});",
        ], default="true"),
    ]


def _parameter(component):
    passed_as = f"{component.referred_class}&" if component.referred_class else component.type
    return f"{passed_as} new{component.field}"
