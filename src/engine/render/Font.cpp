/*
 * Measures and rasterises glyphs through SDL_ttf with two copies of one typeface. The measuring
 * copy keeps its large size and feeds `Advance` and `Kerning`; the drawing copy is resized by each
 * `Rasterise` call under a mutex. Only that copy is locked: `Advance` fills its cache without the
 * mutex, so calls to it must not overlap.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/atlas/Raster.h"

namespace engine {
namespace {

constexpr const char* TypefacePaths[] = {
    "/usr/share/fonts/truetype/andika/Andika-Bold.ttf",
    "/usr/share/fonts/sil-andika-fonts/Andika-Bold.ttf",
    "/usr/share/fonts/TTF/Andika-Bold.ttf",
};
/// Large enough that whole-pixel measures are exact.
constexpr int MeasuringEm = 2048;

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face OpenFace() {
    for (const char* path : TypefacePaths) {
        Face face(TTF_OpenFont(path, MeasuringEm), &TTF_CloseFont);
        if (!face)
            continue;
        // Hinting would bend outlines to the pixel grid and make widths depend on the size.
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
        return face;
    }
    throw std::runtime_error("the typeface Andika Bold is missing: install the package fonts-sil-andika");
}

} // namespace

struct Font::Faces {
    // Declared first, so that SDL_ttf starts before the faces open and quits after they close.
    FontLibrary Library;
    Face Measuring = OpenFace();
    Face Drawing = OpenFace();
    std::mutex DrawingMutex;
    std::unordered_map<char32_t, float> Advances;
};

Font::Font() : _faces(std::make_unique<Faces>()) {}

Font::~Font() = default;

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = _faces->Advances.try_emplace(character, 0.0f);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_faces->Measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 1024 at an em of 2048 is 0.5. If the metrics fail, 0 is cached.
        entry->second = static_cast<float>(advance) / MeasuringEm;
    }
    return entry->second;
}

float Font::Kerning(char32_t previous, char32_t next) const {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_faces->Measuring.get(), previous, next)) / MeasuringEm;
}

Raster Font::Rasterise(char32_t character, int emPixels) const {
    const std::scoped_lock lock(_faces->DrawingMutex);
    TTF_Font* face = _faces->Drawing.get();
    TTF_SetFontSize(face, emPixels);
    int left = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, nullptr, nullptr);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255});
    if (surface == nullptr)
        return {};
    // SDL_ttf starts the surface at the pen, or further left if the glyph reaches there: a `left`
    // of -3 gives -3, one of 4 gives 0. With y up, an ascent of 40 and a height of 50 put the
    // bottom at -10.
    const Vec2 min(std::min(left, 0), TTF_FontAscent(face) - surface->h);
    return Raster::Adopt(surface, {min, Vec2(surface->w, surface->h)}).Padded(1);
}

} // namespace engine
