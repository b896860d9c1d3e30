/*
 * Loads JSON files and resolves their templates. Source caches each file as parsed, Instantiate
 * puts parameters into a copy of it, and Expand replaces every object that extends a file with
 * that file's own instantiated content, which leads back to Source. Data and Parse keep the
 * finished result in _expanded and return references into it.
 */
#include "engine/data/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include <fmt/format.h>

#include "engine/data/AssetError.h"

namespace engine {
namespace {

using Kind = DataValue::Kind;

// A file that extends itself reaches this depth and fails there, instead of recursing without end.
constexpr int MaxExtendsDepth = 32;

/// Whether the value or anything below it passes the test. Looking copies nothing that copies share.
bool AnyBelow(const DataValue& value, const auto& test) {
    return test(value) ||
           std::ranges::any_of(value.Children, [&test](const DataValue& child) { return AnyBelow(child, test); });
}

bool IsPlaceholder(const DataValue& value) {
    return value.Text.starts_with('$');
}

bool Extends(const DataValue& value) {
    return value.Find("extends") != nullptr;
}

std::optional<DataValue> Take(DataValue& map, std::string_view key) {
    if (!std::as_const(map).Find(key))
        return std::nullopt;
    const auto found = std::ranges::find(map.Children, key, &DataValue::Key);
    if (found == map.Children.end())
        return std::nullopt;
    DataValue taken = std::move(*found);
    map.Children.erase(found);
    return taken;
}

void Replace(DataValue& target, DataValue value) {
    value.OwnPlace();
    // The target's key survives: "size": "$radius" becomes "size": 0.4, not an entry called
    // "radius".
    value.Key = std::move(target.Key);
    target = std::move(value);
}

// Only two maps merge entry by entry; anything else, lists included, is replaced whole. Merging
// {"size": {"y": 5}} over {"size": {"x": 1, "y": 2}} gives x 1 and y 5. A null override stays as a
// null entry, which DataNode::Children later skips.
void Merge(DataValue& base, DataValue overrides) {
    for (DataValue& entry : overrides.Children) {
        const auto existing = std::ranges::find(base.Children, entry.Key, &DataValue::Key);
        if (existing == base.Children.end())
            base.Children.push_back(std::move(entry));
        else if (existing->Type == Kind::Map && entry.Type == Kind::Map)
            Merge(*existing, std::move(entry));
        else
            *existing = std::move(entry);
    }
}

void Substitute(DataValue& value, const DataValue& parameters) {
    if (parameters.Children.empty() || !AnyBelow(value, IsPlaceholder))
        return;
    // Children come before the value itself, so text that a parameter brings in is not searched
    // for placeholders again.
    for (DataValue& child : value.Children)
        Substitute(child, parameters);
    if (!value.Text.starts_with('$'))
        return;
    // The whole text after the dollar sign is the parameter's name, so a placeholder cannot be
    // part of a longer text. One that matches no parameter stays as it is.
    if (const DataValue* parameter = parameters.Find(std::string_view(value.Text).substr(1)))
        Replace(value, *parameter);
}

} // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code missingFile;
    const auto size = std::filesystem::file_size(path, missingFile);
    if (missingFile)
        return std::nullopt;
    std::string text(size, '\0');
    // Reading fewer bytes than were measured counts as a failure, while an empty file gives an
    // empty text.
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text)))
        return std::nullopt;
    return text;
}

std::optional<std::string> Assets::ReadText(const std::string& fileName) const {
    return ReadFile(_directory + '/' + fileName);
}

std::vector<std::string> Assets::List(const std::string& folder, std::string_view extension) const {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code missingFolder;
    // A folder that cannot be opened yields an end iterator, and so an empty list. The extension
    // is compared with its dot, as in ".json".
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(_directory) / folder, missingFolder)) {
        if (entry.path().extension() == extension)
            names.push_back(entry.path().lexically_relative(_directory).replace_extension());
    }
    std::ranges::sort(names);
    return names;
}

const DataValue& Assets::Data(const std::string& name, const DataValue* reference) {
    const auto found = _expanded.find(name);
    if (found != _expanded.end())
        return found->second;
    // Instantiate takes its source by value, so the cached one keeps its parameters and
    // placeholders for other files that extend it.
    return _expanded.emplace(name, Instantiate(Source(name, reference), nullptr, 0))->second;
}

const DataValue& Assets::Parse(std::string_view json, const std::string& name) {
    // The multimap gives a second text of the same name its own entry, so references to the first
    // stay valid.
    return _expanded.emplace(name, Instantiate(DataValue::Parse(json, name), nullptr, 0))->second;
}

const DataValue& Assets::Source(const std::string& name, const DataValue* reference) {
    const auto found = _sources.find(name);
    if (found != _sources.end())
        return found->second;
    const std::string fileName = name + ".json";
    const auto text = ReadText(fileName);
    if (!text && reference)
        reference->Fail(fmt::format("there is no file {}", fileName));
    if (!text)
        throw AssetError(fmt::format("{}: there is no such file in {}", fileName, _directory));
    return _sources.emplace(name, DataValue::Parse(*text, fileName)).first->second;
}

DataValue Assets::Instantiate(DataValue source, const DataValue* arguments, int depth) {
    DataValue parameters = Take(source, "parameters").value_or(DataValue{});
    if (arguments) {
        for (const DataValue& argument : arguments->Children) {
            // Each argument must match a parameter that the template declares, so a misspelt name
            // fails instead of being ignored.
            if (!parameters.Find(argument.Key))
                argument.Fail("the template has no such parameter");
        }
        Merge(parameters, *arguments);
    }
    // Substitution precedes expansion, so the "extends" and "with" of a nested object can use
    // placeholders too.
    Substitute(source, parameters);
    Expand(source, depth);
    return source;
}

void Assets::Expand(DataValue& value, int depth) {
    if (!AnyBelow(value, Extends))
        return;
    const auto baseName = Take(value, "extends");
    // The arguments leave unexpanded. One that extends a file itself is expanded inside the
    // template, once it has taken a placeholder's position.
    const auto arguments = baseName ? Take(value, "with") : std::nullopt;
    for (DataValue& child : value.Children)
        Expand(child, depth);
    if (!baseName)
        return;
    if (depth == MaxExtendsDepth)
        baseName->Fail("the template extends itself");
    // Only a step into a base file adds to the depth; nested children are expanded at the depth of
    // their parent.
    DataValue base = Instantiate(Source(baseName->Text, &*baseName), arguments ? &*arguments : nullptr, depth + 1);
    base.Place = value.Place;
    // The object's own entries go on last, so they win over the base and over all that the base
    // inherited.
    Merge(base, {.Children = std::move(value.Children)});
    Replace(value, std::move(base));
}

} // namespace engine
