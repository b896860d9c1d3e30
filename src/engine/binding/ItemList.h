#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/binding/ContextScope.h"
#include "engine/scene/Component.h"

namespace engine {

class ContextCollection;
class ContextHolder;

/// Keeps one child, made from the template "Item", for each context of the collection "Items". The rows follow the
/// collection once a frame, and are reused.
class ItemList final : public Component, public ContextUser {
public:
    void Load(Fields& fields) override;
    void Bind(const ContextScope& scope) override;
    void LateUpdate() override;

private:
    struct Row {
        ContextHolder* Holder;
        std::shared_ptr<DataContext> Item;
    };

    void FollowCollection();
    void Assign(std::size_t index, std::shared_ptr<DataContext> item);

    std::optional<DataNode> _path;
    Template _itemTemplate;
    ContextCollection* _collection = nullptr;
    Connection _collectionChanged;
    std::vector<Row> _rows;
    bool _isStale = false;
};

} // namespace engine
