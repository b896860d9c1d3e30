/*
 * Turns JSON text into a tree of values and implements the copy-on-write storage of their
 * children. Parse() runs Convert(), which recurses through lists and maps and gives each value its
 * key and place; PlaceText() and Fail() later build error messages from these. Non-const access to
 * existing children goes through Own(), so a pointer taken from a const walk may point into items
 * that other copies share.
 */
#include "engine/data/DataValue.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/AssetError.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// `parentPlace` is null for the top of a file.
DataValue Convert(const Json& json, const std::string& place, const std::shared_ptr<const std::string>& parentPlace) {
    DataValue value;
    // A number, text, bool or null inside a list or map shares its parent's place string. For
    // {"size": [1, 2]} in a.json, the list owns "a.json: /size" and its first item points to that
    // with key "0", so PlaceText() gives "a.json: /size/0".
    if (parentPlace && !json.is_structured())
        value = {.IsPlaceOfParent = true, .Place = parentPlace};
    else
        value.Place = std::make_shared<const std::string>(place);
    if (json.is_boolean()) {
        value.Type = DataValue::Kind::Bool;
        value.Number = json.get<bool>();
    } else if (json.is_number()) {
        value.Type = DataValue::Kind::Number;
        value.Number = json.get<double>();
    } else if (json.is_string()) {
        value.Type = DataValue::Kind::Text;
        value.Text = json.get<std::string>();
    } else if (json.is_structured()) {
        value.Type = json.is_array() ? DataValue::Kind::List : DataValue::Kind::Map;
        value.Children.reserve(json.size());
        for (const auto& item : json.items())
            value.Children.emplace_back(Convert(item.value(), place + '/' + item.key(), value.Place)).Key = item.key();
    }
    return value;
}

} // namespace

const DataValue* DataChildren::begin() const {
    return _items ? _items->data() : nullptr;
}

const DataValue* DataChildren::end() const {
    return begin() + size();
}

DataValue* DataChildren::begin() {
    return _items ? Own().data() : nullptr;
}

DataValue* DataChildren::end() {
    return begin() + size();
}

void DataChildren::reserve(std::size_t count) {
    Own().reserve(count);
}

DataValue& DataChildren::emplace_back(DataValue value) {
    return Own().emplace_back(std::move(value));
}

void DataChildren::push_back(DataValue value) {
    Own().push_back(std::move(value));
}

// The item must point into items that are already this value's own, as from the non-const begin();
// after a copy in Own() the subtraction would span two arrays.
void DataChildren::erase(const DataValue* item) {
    std::vector<DataValue>& items = Own();
    items.erase(items.begin() + (item - items.data()));
}

std::vector<DataValue>& DataChildren::Own() {
    // Only this level is copied: the new items still share their own children until those are
    // changed in turn.
    if (!_items)
        _items = std::make_shared<std::vector<DataValue>>();
    else if (_items.use_count() > 1)
        _items = std::make_shared<std::vector<DataValue>>(*_items);
    return *_items;
}

DataValue DataValue::Parse(std::string_view json, const std::string& fileName) {
    try {
        return Convert(Json::parse(json), fileName + ": ", nullptr);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // Cuts the library's leading tag in square brackets: the text starts two characters after
        // the closing one.
        throw AssetError(fmt::format("{}: {}", fileName, message.substr(message.find(']') + 2)));
    }
}

const DataValue* DataValue::Find(std::string_view key) const {
    const auto found = std::ranges::find(Children, key, &DataValue::Key);
    return found == Children.end() ? nullptr : &*found;
}

std::string DataValue::PlaceText() const {
    return IsPlaceOfParent ? fmt::format("{}/{}", *Place, Key) : *Place;
}

void DataValue::OwnPlace() {
    if (IsPlaceOfParent) {
        Place = std::make_shared<const std::string>(PlaceText());
        IsPlaceOfParent = false;
    }
}

void DataValue::Fail(std::string_view message) const {
    const std::string place = PlaceText();
    throw AssetError(fmt::format("{}{}{}", place, place.ends_with(' ') ? "" : ": ", message));
}

} // namespace engine
