#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One value of a JSON asset. It remembers where it was written, also after templates have been merged.
struct DataValue {
    enum class Kind { Null, Bool, Number, Text, List, Map };

    Kind Type = Kind::Null;
    std::string Key;   ///< Its name in the enclosing map.
    double Number = 0; ///< 0 or 1 for a bool.
    std::string Text;
    std::vector<DataValue> Children;          ///< Items of a list or entries of a map, in the order of the file.
    std::shared_ptr<const std::string> Place; ///< As "scene/main.json: /children/Road/position".

    /// Throws `AssetError` when the text is not JSON.
    static DataValue Parse(std::string_view json, const std::string& fileName);

    const DataValue* Find(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view message) const;
};

} // namespace engine
