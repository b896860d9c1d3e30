#pragma once

#include "engine/binding/Property.h"

namespace engine {

/// A `Collection` as an `ItemList` sees it.
class ContextCollection : public Observable {
public:
    std::size_t Count() const { return _items.size(); }
    bool IsSet() const override { return !_items.empty(); }
    /// Shared, so that an item outlives a command of its own that empties the collection.
    const std::vector<std::shared_ptr<DataContext>>& Items() const { return _items; }
    /// An item in no list, against which the item template is checked at the start.
    virtual std::shared_ptr<DataContext> MakeBlankItem() const = 0;

    void Clear() {
        _items.clear();
        Changed.Raise();
    }

protected:
    void Append(std::shared_ptr<DataContext> item) {
        _items.push_back(std::move(item));
        Changed.Raise();
    }

private:
    std::vector<std::shared_ptr<DataContext>> _items;
};

/// A named list of contexts, one for each row. An item is made without arguments and filled after `Add`.
template <class Item>
class Collection final : public ContextCollection {
public:
    Collection(DataContext& owner, std::string_view name) { owner.Add(name, *this); }

    Item& operator[](std::size_t index) const { return static_cast<Item&>(*Items()[index]); }

    Item& Add() {
        Append(MakeBlankItem());
        return (*this)[Count() - 1];
    }

    std::shared_ptr<DataContext> MakeBlankItem() const override { return std::make_shared<Item>(); }
};

} // namespace engine
