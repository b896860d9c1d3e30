/*
 * Shows a collection as child objects. A change in the collection only raises a flag, and the next
 * LateUpdate walks the items once, however many changes came before it. Bind needs the path that
 * Load reads.
 */
#include "engine/binding/ItemList.h"

#include "engine/Engine.h"
#include "engine/binding/Collection.h"
#include "engine/binding/ContextHolder.h"
#include "engine/scene/Scene.h"

namespace engine {

void ItemList::Load(Fields& fields) {
    fields.Require("Items", _path);
    fields.Require("Item", _itemTemplate);
}

void ItemList::Bind(const ContextScope& scope) {
    _collection = &scope.Require<ContextCollection>(*_path);
    _collectionChanged = _collection->Changed.Listen([this] { _isStale = true; });
    // Even an empty collection gets one row here, which FollowCollection then fills or switches
    // off.
    if (_rows.empty())
        Assign(0, _collection->MakeBlankItem());
    FollowCollection();
}

void ItemList::LateUpdate() {
    if (_isStale)
        FollowCollection();
}

void ItemList::FollowCollection() {
    _isStale = false;
    for (std::size_t i = 0; i < _collection->Count(); ++i)
        Assign(i, _collection->Items()[i]);
    // Surplus rows stay for reuse: with five rows and three items, rows 3 and 4 go inactive but
    // keep their last context.
    for (std::size_t i = 0; i < _rows.size(); ++i)
        _rows[i].Holder->Object().SetActive(i < _collection->Count());
}

void ItemList::Assign(std::size_t index, std::shared_ptr<DataContext> item) {
    if (index == _rows.size()) {
        SceneObject& row =
            GetEngine().Scene().Instantiate(_itemTemplate, "Item" + std::to_string(index), &Object(), false);
        _rows.push_back({&row.AddComponent<ContextHolder>(), nullptr});
    }
    if (_rows[index].Item == item)
        return;
    _rows[index].Holder->SetContext(*item);
    _rows[index].Item = std::move(item);
}

} // namespace engine
