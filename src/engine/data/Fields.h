#pragma once

#include <utility>

#include "engine/data/DataNode.h"

namespace engine {

/// The fields of one JSON object, handed to a `Load` method. A field that `Load` does not ask for stops the start.
class Fields final {
public:
    explicit Fields(const DataNode& node) : _node(node), _unread(node.Entries()) {}

    /// Leaves the value as it is when the field is absent, and returns whether it was there.
    template <class T>
    bool Read(std::string_view name, T& value) {
        const auto field = Take(name);
        if (field)
            ReadValue(*field, value);
        return field.has_value();
    }

    template <class T>
    void Require(std::string_view name, T& value) {
        if (!Read(name, value))
            FailMissing(name);
    }

    /// The field as it stands, for a reader of its own.
    std::optional<DataNode> Take(std::string_view name);
    /// Every field that has not been asked for yet.
    std::vector<DataNode> TakeRest() { return std::exchange(_unread, {}); }

    const DataNode& Node() const { return _node; }
    void RejectUnknown() const;

private:
    [[noreturn]] void FailMissing(std::string_view name) const;

    DataNode _node;
    std::vector<DataNode> _unread;
};

template <class T>
concept Loadable = requires(T& value, Fields& fields) {
    value.Load(fields);
};

template <Loadable T>
void ReadValue(const DataNode& node, T& value) {
    Fields fields(node);
    value.Load(fields);
    fields.RejectUnknown();
}

} // namespace engine
