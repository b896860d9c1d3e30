/*
 * Turns SVG text into sprites and sprites into pixels. The constructor reads only the root
 * element's attributes and remembers where they end. `Rasterise` later splits the picture into
 * bands of rows, and `RasteriseRows` uses that position to add attributes which narrow the SVG to
 * one band. The functions at the end look sprites up by name for data files.
 */
#include "engine/render/Sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/Engine.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/render/atlas/Raster.h"
#include "engine/render/atlas/WorkerPool.h"

namespace engine {
namespace {

/// A larger picture is rasterised in bands side by side, or it alone would hold up its frame.
constexpr int PixelsPerBand = 80'000;
// Also caps how finely one picture is cut, whatever its size.
constexpr int MaxBands = 8;

/// The numbers of one attribute of the element `tag`; nothing when it is absent.
template <std::size_t Count>
std::optional<std::array<float, Count>> ReadNumbers(std::string_view tag, std::string_view name) {
    const std::string opening = fmt::format("{}=\"", name);
    std::size_t start = tag.find(opening);
    // A match counts only after white space, so a search for `width` passes over `stroke-width`.
    // Looking one character back stays in bounds because `tag` starts with "<svg".
    while (start != std::string_view::npos && std::isspace(static_cast<unsigned char>(tag[start - 1])) == 0)
        start = tag.find(opening, start + 1);
    if (start == std::string_view::npos)
        return std::nullopt;

    const char* cursor = tag.data() + start + opening.size();
    const char* const end = tag.data() + tag.size();
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        while (cursor != end && (*cursor == ' ' || *cursor == ','))
            ++cursor;
        // Parsing stops at the first character that is no part of the number, so "64px" reads as
        // 64. Too few numbers run into the closing quote and throw; further ones are ignored.
        const auto [next, error] = std::from_chars(cursor, end, number);
        if (error != std::errc())
            throw std::invalid_argument(fmt::format("\"{}\" needs {} numbers", name, Count));
        cursor = next;
    }
    return numbers;
}

} // namespace

Sprite::Sprite(std::string name, std::string svg, std::string file) : _name(std::move(name)), _file(std::move(file)) {
    const std::size_t rootStart = svg.find("<svg");
    // Without "<svg" `rootStart` is `npos`, and a search from there finds nothing either, so the
    // one test below covers both cases.
    _rootEnd = svg.find('>', rootStart);
    if (_rootEnd == std::string::npos)
        throw std::invalid_argument("no <svg> element");
    const std::string_view root = std::string_view(svg).substr(rootStart, _rootEnd - rootStart);

    const auto viewBox = ReadNumbers<4>(root, "viewBox");
    if (viewBox)
        _viewBox = {{(*viewBox)[0], (*viewBox)[1]}, {(*viewBox)[2], (*viewBox)[3]}};
    // The viewBox gives the size unless `width` or `height` replaces it, each on its own axis.
    _size = _viewBox.Size;
    if (const auto width = ReadNumbers<1>(root, "width"))
        _size.x = width->front();
    if (const auto height = ReadNumbers<1>(root, "height"))
        _size.y = height->front();
    if (!viewBox || !(_size.x > 0 && _size.y > 0))
        throw std::invalid_argument("<svg> needs a size and a viewBox");

    // The attribute counts down from the top left, the pivot up from the bottom left as a
    // fraction. At a size of 200 x 100, "50 100" becomes (0.25, 0).
    if (const auto pivot = ReadNumbers<2>(root, "data-pivot"))
        _pivot = Vec2((*pivot)[0], _size.y - (*pivot)[1]) / _size;
    if (const auto sides = ReadNumbers<4>(root, "data-border"))
        _border = {(*sides)[0], (*sides)[1], (*sides)[2], (*sides)[3]};
    _isOpaque = root.find(" data-opaque=\"true\"") != std::string_view::npos;
    // `root` is a view into `svg`, so the text may be moved away only after the last attribute is
    // read.
    if (_file.empty())
        _svg = std::move(svg);
}

Raster Sprite::Rasterise(float scale, WorkerPool& workers) const {
    // Filling whole pixels on both axes keeps the seams between tiles closed.
    const glm::ivec2 pixels = glm::max(glm::round(_size * scale), 1.0f);
    Raster whole(pixels.x, pixels.y, {Vec2(0), Vec2(1)});
    // The larger of two heights wins: the one that fills a band with pixels, and the one that
    // keeps to `MaxBands`. 1000 x 1000 pixels give max(80, 126) = 126 rows and so 8 bands, the
    // last with 118 rows. 400 x 300 give 200 rows and 2 bands. The added 1 keeps the height above
    // zero.
    const int bandRows = std::max(PixelsPerBand / pixels.x, pixels.y / MaxBands + 1);
    const std::string svg = _file.empty() ? _svg : ReadFile(_file).value_or("");
    // Bands cover separate rows of `whole`, so the workers can write to it without a lock.
    workers.ForEach(static_cast<std::size_t>((pixels.y + bandRows - 1) / bandRows), [&](std::size_t index) {
        const int top = static_cast<int>(index) * bandRows;
        const Raster band = RasteriseRows(svg, pixels, top, std::min(bandRows, pixels.y - top));
        // Copies no more than both pictures hold, should the band come back at another size than
        // was asked for.
        for (int y = 0; y < std::min(band.Height, pixels.y - top); ++y)
            std::copy_n(&band.At(0, y), std::min(band.Width, pixels.x), &whole.At(0, top + y));
    });
    return whole;
}

// Takes the text by value because each band changes its own copy. `_rootEnd` was found in the text
// given to the constructor, so a file that is read again must still have the same root element.
Raster Sprite::RasteriseRows(std::string svg, glm::ivec2 pixels, int top, int rows) const {
    // Later attributes override earlier ones.
    const float rowHeight = _viewBox.Size.y / static_cast<float>(pixels.y);
    // The viewBox is cut down to the band's rows. With 50 units over 100 pixels a row is 0.5 units
    // high, so 20 rows from row 40 show 10 units starting 20 below the top. Rounding to whole
    // pixels can change the proportions slightly; "none" stretches the picture to fit instead of
    // leaving margins.
    svg.insert(_rootEnd,
               fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none")", pixels.x,
                           rows, _viewBox.Position.x, _viewBox.Position.y + rowHeight * static_cast<float>(top),
                           _viewBox.Size.x, rowHeight * static_cast<float>(rows)));
    // The stream reads `svg` in place, so the text must stay unchanged until the stream is closed.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSVG_RW(source);
    SDL_RWclose(source);
    return Raster::Adopt(surface, {});
}

// The pointer is borrowed from the library, which keeps the sprite.
void ReadValue(const DataNode& node, const Sprite*& sprite) {
    sprite = node.GetEngine().Renderer().Sprites().Find(node.Text());
    if (sprite == nullptr)
        node.Fail(fmt::format("unknown sprite \"{}\"", node.Text()));
}

std::vector<const Sprite*> RequireSprites(Fields& fields) {
    std::vector<const Sprite*> sprites;
    fields.Require("Sprites", sprites);
    if (sprites.empty())
        fields.Node().Fail("\"Sprites\" must not be empty");
    return sprites;
}

} // namespace engine
