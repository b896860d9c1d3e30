#include "engine/data/DataValue.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/AssetError.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

DataValue Convert(const Json& json, const std::string& place) {
    DataValue value{.Place = std::make_shared<const std::string>(place)};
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
            value.Children.emplace_back(Convert(item.value(), place + '/' + item.key())).Key = item.key();
    }
    return value;
}

} // namespace

DataValue DataValue::Parse(std::string_view json, const std::string& fileName) {
    try {
        return Convert(Json::parse(json), fileName + ": ");
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw AssetError(fmt::format("{}: {}", fileName, message.substr(message.find(']') + 2)));
    }
}

const DataValue* DataValue::Find(std::string_view key) const {
    const auto found = std::ranges::find(Children, key, &DataValue::Key);
    return found == Children.end() ? nullptr : &*found;
}

void DataValue::Fail(std::string_view message) const {
    throw AssetError(fmt::format("{}{}{}", *Place, Place->ends_with(' ') ? "" : ": ", message));
}

} // namespace engine
