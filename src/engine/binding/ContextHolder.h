#pragma once

#include <optional>

#include "engine/data/DataNode.h"
#include "engine/scene/Component.h"

namespace engine {

class DataContext;
class ContextScope;

/// Gives its object and everything below it a context: the one that code hands it or, with the field "Path", one that
/// is nested in a context above. Nothing is bound until every holder above it has its context.
class ContextHolder final : public Component {
public:
    /// The context must live until it is replaced or the scene ends. A name that it lacks throws `AssetError`.
    void SetContext(DataContext& context);

    void Load(Fields& fields) override;

private:
    /// Empty while a holder at or above `object` still waits for its context.
    static std::optional<ContextScope> ScopeAt(const SceneObject* object);
    static void BindTree(SceneObject& object, ContextScope scope);

    std::optional<DataNode> _path;
    DataContext* _context = nullptr;
};

} // namespace engine
