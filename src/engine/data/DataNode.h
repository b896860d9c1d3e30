#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/data/DataValue.h"

namespace engine {

class Engine;
class SceneObject;

/// A value of an asset that is being read. Whatever is not as expected throws `AssetError` with the file and place.
/// It may be copied and kept, for example to blame a name that can only be checked later.
///
/// A type becomes readable by having `void Load(engine::Fields&)`, or through an overload of `ReadValue`.
class DataNode final {
public:
    DataNode(const DataValue& value, Engine& engine, SceneObject* owner = nullptr)
        : _value(&value), _engine(&engine), _owner(owner) {}

    const DataValue& Value() const { return *_value; }
    const std::string& Key() const { return _value->Key; }
    Engine& GetEngine() const { return *_engine; }
    /// The object whose component is being read, from which reference paths start; null in settings.
    SceneObject* Owner() const { return _owner; }

    bool IsNumber() const { return _value->Type == DataValue::Kind::Number; }
    bool IsText() const { return _value->Type == DataValue::Kind::Text; }
    bool IsList() const { return _value->Type == DataValue::Kind::List; }
    bool IsMap() const { return _value->Type == DataValue::Kind::Map; }

    const std::string& Text() const;
    std::vector<DataNode> Items() const;
    /// The entries of a map, without those that are null.
    std::vector<DataNode> Entries() const;

    template <class T>
    T As() const {
        T value{};
        ReadValue(*this, value);
        return value;
    }

    [[noreturn]] void Fail(std::string_view message) const { _value->Fail(message); }

private:
    std::vector<DataNode> Children() const;

    const DataValue* _value;
    Engine* _engine;
    SceneObject* _owner;
};

/// A JSON file that describes an object with its components and children, from which copies are made.
/// In data it is the name of that file, or the object itself.
struct Template {
    const DataValue* Data = nullptr;

    explicit operator bool() const { return Data != nullptr; }
};

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, int& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, std::string& value);
/// [x, y], or one number for both.
void ReadValue(const DataNode& node, Vec2& value);
/// [x, y, z], or [x, y], which leaves z as it is.
void ReadValue(const DataNode& node, Vec3& value);
/// "#rrggbb" or "#rrggbbaa".
void ReadValue(const DataNode& node, Color& value);
void ReadValue(const DataNode& node, Template& value);

int ReadEnum(const DataNode& node, const EnumTable& table, std::string_view name);

template <NamedEnum E>
void ReadValue(const DataNode& node, E& value) {
    value = static_cast<E>(ReadEnum(node, EnumTable::Of<E>(), node.Text()));
}

template <class T>
void ReadValue(const DataNode& node, std::optional<T>& value) {
    value = node.As<T>();
}

template <class T>
void ReadValue(const DataNode& node, std::vector<T>& values) {
    values.clear();
    for (const DataNode& item : node.Items())
        values.push_back(item.As<T>());
}

/// A map whose keys are texts, or the names of an enumeration.
template <class Key, class T, class Less>
void ReadValue(const DataNode& node, std::map<Key, T, Less>& values) {
    for (const DataNode& entry : node.Entries()) {
        if constexpr (NamedEnum<Key>)
            ReadValue(entry, values[static_cast<Key>(ReadEnum(entry, EnumTable::Of<Key>(), entry.Key()))]);
        else
            ReadValue(entry, values[entry.Key()]);
    }
}

} // namespace engine
