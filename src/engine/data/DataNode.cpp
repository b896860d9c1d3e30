/*
 * Turns parsed JSON into typed values. The accessors of DataNode check the kind before they hand
 * out text or children, and the ReadValue overloads add checks of range and shape, with the
 * vectors reading their numbers through As. The code relies on Fail not returning: what follows a
 * failed check uses the value without another test.
 */
#include "engine/data/DataNode.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/data/Assets.h"

namespace engine {

const std::string& DataNode::Text() const {
    if (!IsText())
        Fail("expected a text");
    return _value->Text;
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsList())
        Fail("expected a list");
    return Children();
}

std::vector<DataNode> DataNode::Entries() const {
    if (!IsMap())
        Fail("expected an object");
    return Children();
}

std::vector<DataNode> DataNode::Children() const {
    std::vector<DataNode> children;
    children.reserve(_value->Children.size());
    for (const DataValue& child : _value->Children) {
        // Dropping nulls here is what makes a null override remove an inherited entry.
        if (child.Type != DataValue::Kind::Null)
            children.emplace_back(child, *_engine, _owner);
    }
    return children;
}

void ReadValue(const DataNode& node, bool& value) {
    if (node.Value().Type != DataValue::Kind::Bool)
        node.Fail("expected true or false");
    value = node.Value().Number != 0;
}

void ReadValue(const DataNode& node, int& value) {
    const double number = node.Value().Number;
    // A number such as 3.0 passes and 2.5 does not. The range is tested on the double, since
    // converting one that does not fit an int is undefined.
    if (!node.IsNumber() || number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        node.Fail("expected a whole number");
    value = static_cast<int>(number);
}

void ReadValue(const DataNode& node, float& value) {
    if (!node.IsNumber() || std::abs(node.Value().Number) > std::numeric_limits<float>::max())
        node.Fail("expected a number");
    value = static_cast<float>(node.Value().Number);
}

void ReadValue(const DataNode& node, std::string& value) {
    value = node.Text();
}

void ReadValue(const DataNode& node, Vec2& value) {
    // A single number fills both axes, so 2 reads as (2, 2), while the list [2] fails.
    const auto numbers = node.IsNumber() ? std::vector(2, node.As<float>()) : node.As<std::vector<float>>();
    if (numbers.size() != 2)
        node.Fail("expected [x, y]");
    value = {numbers[0], numbers[1]};
}

void ReadValue(const DataNode& node, Vec3& value) {
    const auto numbers = node.As<std::vector<float>>();
    if (numbers.size() != 2 && numbers.size() != 3)
        node.Fail("expected [x, y] or [x, y, z]");
    // With two numbers, z keeps what the caller had in it, so a default set beforehand survives.
    value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : value.z};
}

void ReadValue(const DataNode& node, Color& value) {
    // Without an alpha part the colour is opaque: "#ff8000" becomes "#ff8000ff".
    const std::string text = node.Text().size() == 7 ? node.Text() + "ff" : node.Text();
    const char* end = text.data() + text.size();
    std::uint32_t rgba = 0;
    // The parser stops at the first character that is not a hex digit, so ending early reveals a
    // bad one, as in "#ff80zz00".
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        node.Fail("expected a colour as #rrggbb or #rrggbbaa");
    // For "#ff8000ff" the shift by 16 leaves 0x80, which is 128, and 128 / 255 is about 0.5.
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadValue(const DataNode& node, Template& value) {
    // The template points into the data and copies nothing, so that data must outlive it. An
    // inline object is used directly, while a text names a file, and this node is blamed if it is
    // missing.
    value.Data = node.IsMap() ? &node.Value() : &node.GetEngine().Assets().Data(node.Text(), &node.Value());
}

int ReadEnum(const DataNode& node, const EnumTable& table, std::string_view name) {
    if (const auto* entry = table.Find(name))
        return entry->Value;
    // The names are gathered only on failure, so that the message can list every accepted one.
    std::vector<std::string_view> names;
    for (const auto& entry : table.Entries())
        names.push_back(entry.Name);
    node.Fail(fmt::format("\"{}\" is not one of {}", name, fmt::join(names, ", ")));
}

} // namespace engine
