#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class DataNode;

/// A set of layers. In data it is a list of their names.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    constexpr bool Contains(int layer) const { return (Bits >> layer) & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
};

/// The names of the layers that sort objects for cameras and physics. The first is that of objects that name none.
class Layers final {
public:
    /// Takes the list of names, at most 32.
    void Load(const DataNode& names);

    int Count() const { return static_cast<int>(_names.size()); }
    /// Throws `AssetError` for an unknown name.
    int IndexOf(std::string_view name) const;
    int IndexOf(const DataNode& name) const;
    LayerMask MaskOf(std::string_view name) const { return LayerMask::Of(IndexOf(name)); }

private:
    std::vector<std::string> _names{"Default"};
};

void ReadValue(const DataNode& node, LayerMask& mask);

} // namespace engine
