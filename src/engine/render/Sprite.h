#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class DataNode;
class Fields;
struct Raster;
class WorkerPool;

inline constexpr float SvgUnitsPerWorldUnit = 100;

/// The edges of a nine-sliced sprite that do not stretch, in SVG units.
struct SpriteBorder {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
};

/// One picture under assets/art. Sprites belong to the `SpriteLibrary` and live as long as the engine.
class Sprite final {
public:
    /// Throws `std::invalid_argument` when the root element of `svg` gives no size or has a malformed attribute.
    /// Where `file` is given, `svg` is its text, which is read again for each rasterising rather than kept.
    Sprite(std::string name, std::string svg, std::string file = {});

    /// The path under assets/art without ".svg".
    const std::string& Name() const { return _name; }
    /// In SVG units, which are canvas units in the UI.
    Vec2 Size() const { return _size; }
    Vec2 WorldSize() const { return _size / SvgUnitsPerWorldUnit; }
    /// 0..1 from the bottom left.
    Vec2 Pivot() const { return _pivot; }
    const SpriteBorder& Border() const { return _border; }
    /// Hides whatever lies beneath it, which its root element says with `data-opaque="true"`.
    bool IsOpaque() const { return _isOpaque; }
    /// Where the sprite lies when drawn at `size` with its pivot at the origin.
    Rect RectAroundPivot(Vec2 size) const { return {-_pivot * size, size}; }

    /// `scale` is in pixels per SVG unit; a large picture is shared out among the workers. Safe on any thread.
    Raster Rasterise(float scale, WorkerPool& workers) const;

private:
    /// The given rows of the picture at a size of `pixels`.
    Raster RasteriseRows(std::string svg, glm::ivec2 pixels, int top, int rows) const;

    std::string _name;
    std::string _file;
    std::string _svg;         ///< Empty when it is read from the file.
    std::size_t _rootEnd = 0; ///< where the root element's attributes end
    Rect _viewBox;
    Vec2 _size{};
    Vec2 _pivot{0.5f};
    SpriteBorder _border;
    bool _isOpaque = false;
};

/// In data a sprite is its name. An unknown one stops the start.
void ReadValue(const DataNode& node, const Sprite*& sprite);
/// The field "Sprites", a list of at least one name.
std::vector<const Sprite*> RequireSprites(Fields& fields);

} // namespace engine
