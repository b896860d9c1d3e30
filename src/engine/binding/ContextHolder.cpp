/*
 * Binds a subtree to its contexts once they are known. SetContext gathers the contexts above
 * through ScopeAt, then BindTree walks down and calls Bind on each ContextUser it reaches. If a
 * holder above is still waiting, the context is only stored, and a later walk from above picks it
 * up.
 */
#include "engine/binding/ContextHolder.h"

#include "engine/binding/ContextScope.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void ContextHolder::Load(Fields& fields) {
    _path = fields.Take("Path");
}

void ContextHolder::SetContext(DataContext& context) {
    _context = &context;
    if (const auto outer = ScopeAt(Object().Parent()))
        BindTree(Object(), *outer);
}

std::optional<ContextScope> ContextHolder::ScopeAt(const SceneObject* object) {
    const auto* holder = object ? object->GetComponentInParent<ContextHolder>() : nullptr;
    if (!holder)
        return ContextScope();
    auto scope = ScopeAt(holder->Object().Parent());
    if (!scope || !holder->_context)
        return std::nullopt;
    // Entered after the recursion, so the outermost context comes first and the nearest last,
    // which is the order that ContextScope::Find relies on.
    scope->Enter(*holder->_context);
    return scope;
}

// The scope is passed by value, so a context entered here reaches the children but not the
// siblings.
void ContextHolder::BindTree(SceneObject& object, ContextScope scope) {
    if (auto* holder = object.GetComponent<ContextHolder>()) {
        if (holder->_path)
            holder->_context = &scope.Require<DataContext>(*holder->_path);
        if (!holder->_context)
            return;
        scope.Enter(*holder->_context);
    }
    // Copied first: a list binds the rows that it adds by itself.
    const std::vector children = object.Children();
    // Indexed, with the size read again each round, so that the loop stays valid if a Bind adds a
    // component.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (auto* user = dynamic_cast<ContextUser*>(object.Components()[i].get()))
            user->Bind(scope);
    }
    for (SceneObject* child : children)
        BindTree(*child, scope);
}

} // namespace engine
