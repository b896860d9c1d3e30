#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataValue.h"

namespace engine {

/// The whole file at `path`; nothing when it cannot be read. Safe on any thread.
std::optional<std::string> ReadFile(const std::string& path);

/// The assets folder. Names are paths below it; those of JSON files leave out ".json".
///
/// Any JSON object may build on another file:
///
///     { "extends": "templates/wheel", "with": { "radius": 0.4 }, "position": [1, 0] }
///
/// Its own entries are merged over that file's, map by map; null removes an entry. A file that has
/// `"parameters": { "radius": 0.28 }` gets the values of `with`, or else those defaults, wherever it says "$radius".
class Assets final {
public:
    explicit Assets(std::string directory) : _directory(std::move(directory)) {}

    const std::string& Directory() const { return _directory; }
    std::optional<std::string> ReadText(const std::string& fileName) const;
    /// The names of all files with the extension below a folder, sorted and without that extension.
    std::vector<std::string> List(const std::string& folder, std::string_view extension) const;

    /// The file with every `extends` resolved, valid as long as the assets. A missing file is blamed on `reference`.
    const DataValue& Data(const std::string& name, const DataValue* reference = nullptr);
    /// The same for JSON that is not in a file.
    const DataValue& Parse(std::string_view json, const std::string& name);
    /// Lets go of the files as they were read, which only serve to expand others. What is expanded stays; a file
    /// that is asked for later is read again.
    void ForgetSources() { _sources.clear(); }
    /// Lets go of a file as expanded, once nothing points into it; one that is asked for later is read again.
    void Forget(const std::string& name) { _expanded.erase(name); }

private:
    const DataValue& Source(const std::string& name, const DataValue* reference);
    DataValue Instantiate(DataValue source, const DataValue* arguments, int depth);
    void Expand(DataValue& value, int depth);

    std::string _directory;
    std::map<std::string, DataValue> _sources;
    std::multimap<std::string, DataValue> _expanded;
};

} // namespace engine
