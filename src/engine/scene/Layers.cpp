/*
 * Numbers layers by the position of their names in the settings, and turns lists of names into bit
 * masks.
 */
#include "engine/scene/Layers.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/data/AssetError.h"
#include "engine/data/DataNode.h"

namespace engine {

void Layers::Load(const DataNode& names) {
    ReadValue(names, _names);
    // An index becomes a bit of a 32-bit mask, and a 33rd name would need a shift by 32, which is
    // undefined.
    if (_names.empty() || _names.size() > 32)
        names.Fail("expected 1 to 32 layers");
}

int Layers::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    if (found == _names.end())
        throw AssetError(fmt::format("settings/layers.json: the layer \"{}\" is missing", name));
    return static_cast<int>(found - _names.begin());
}

int Layers::IndexOf(const DataNode& name) const {
    // Checked here first, so that the failure is reported by the data that holds the name.
    if (std::ranges::count(_names, name.Text()) == 0)
        name.Fail(fmt::format("unknown layer \"{}\"", name.Text()));
    return IndexOf(name.Text());
}

void ReadValue(const DataNode& node, LayerMask& mask) {
    mask = {};
    // Layers 0 and 3 give 1 | 8 = 9; an empty list gives a mask without layers.
    for (const DataNode& name : node.Items())
        mask = mask | LayerMask::Of(node.GetEngine().Layers().IndexOf(name));
}

} // namespace engine
