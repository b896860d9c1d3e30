#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DataValue;

/// The items of a list or the entries of a map. Copies share them until one of the copies is changed, so that the
/// many users of a template hold one copy of what they leave as it is. Reading never copies; any access that could
/// change them makes them this value's own first.
class DataChildren final {
public:
    const DataValue* begin() const;
    const DataValue* end() const;
    DataValue* begin();
    DataValue* end();
    std::size_t size() const { return _items ? _items->size() : 0; }
    bool empty() const { return size() == 0; }

    void reserve(std::size_t count);
    DataValue& emplace_back(DataValue value);
    void push_back(DataValue value);
    void erase(const DataValue* item);

private:
    std::vector<DataValue>& Own();

    std::shared_ptr<std::vector<DataValue>> _items;
};

/// One value of a JSON asset. It remembers where it was written, also after templates have been merged.
struct DataValue {
    enum class Kind { Null, Bool, Number, Text, List, Map };

    Kind Type = Kind::Null;
    /// Whether `Place` is that of the enclosing list or map, to which the key adds. So a value of one number or text
    /// does not hold a place of its own.
    bool IsPlaceOfParent = false;
    std::string Key;   ///< Its name in the enclosing map.
    double Number = 0; ///< 0 or 1 for a bool.
    std::string Text;
    DataChildren Children;                    ///< Items of a list or entries of a map, in the order of the file.
    std::shared_ptr<const std::string> Place; ///< As "scene/main.json: /children/Road/position".

    /// Throws `AssetError` when the text is not JSON.
    static DataValue Parse(std::string_view json, const std::string& fileName);

    const DataValue* Find(std::string_view key) const;
    std::string PlaceText() const;
    /// Gives it a place of its own, which it keeps under another key.
    void OwnPlace();
    [[noreturn]] void Fail(std::string_view message) const;
};

} // namespace engine
