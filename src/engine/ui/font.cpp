/*
 * Reads a font file through FreeType, measures letters and renders them as coverage values.
 * Advances and kerning come from unscaled font units and are returned in ems, so they do not
 * depend on the size that rasterise last set. The glyph index cached with a letter's metrics
 * serves kerning and rasterising too.
 */
#include "engine/ui/font.h"

#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/scene/assets.h"
#include "engine/scene/miss.h"

namespace kb {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos fixedPoint(float pixels) {
    // For example, 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

void fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph keeps its plain outline.
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, fixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Takes the outer border, which grows the shape, and on success puts the new glyph in place of
    // the old one, which it frees.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

Coverage copyCoverage(const FT_BitmapGlyphRec& glyph) {
    Coverage coverage{.size = {glyph.bitmap.width, glyph.bitmap.rows}};
    // FreeType gives the height of the top row above the baseline, while the offset is to the
    // bottom: a top of 12 with 15 rows gives -3.
    coverage.offset = {glyph.left, glyph.top - coverage.size.y};
    for (int y = 0; y < coverage.size.y; ++y) {
        // Rows may be padded, so the step between them is the pitch and not the width.
        const std::uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        coverage.values.insert(coverage.values.end(), row, row + coverage.size.x);
    }
    return coverage;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    float size = 0;

    // This also frees the face, which belongs to the library.
    ~Face() { FT_Done_FreeType(library); }
    float toEms(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / handle->units_per_EM; }
};

std::shared_ptr<Font> Font::shared(Assets& assets, bool bold) {
    const std::string_view file = bold ? "fonts/NanumBarunGothicBold.ttf" : "fonts/NanumBarunGothic.ttf";
    return assets.get<Font>(file, [file] { return std::make_shared<Font>(assetPath(file)); });
}

Font::Font(const std::filesystem::path& file) : face_(std::make_unique<Face>()) {
    // If this throws, face_ is already built and its destructor frees what was opened.
    if (FT_Init_FreeType(&face_->library) != 0 || FT_New_Face(face_->library, file.c_str(), 0, &face_->handle) != 0) {
        throw Miss("no font in " + file.string());
    }
}

// Defined here, where Face is complete, as the unique_ptr needs that to delete it.
Font::~Font() = default;

const Font::Metrics& Font::metrics(char32_t letter) {
    const auto [entry, isNew] = metrics_.try_emplace(letter);
    if (isNew) {
        // A letter that the font lacks gets index 0, the glyph for missing characters, and is
        // cached like the others.
        const FT_UInt glyph = FT_Get_Char_Index(face_->handle, letter);
        FT_Fixed advance = 0;
        FT_Get_Advance(face_->handle, glyph, FT_LOAD_NO_SCALE, &advance);
        entry->second = {glyph, face_->toEms(advance)};
    }
    return entry->second;
}

float Font::kerning(char32_t left, char32_t right) {
    FT_Vector kerning{};
    FT_Get_Kerning(face_->handle, metrics(left).glyph, metrics(right).glyph, FT_KERNING_UNSCALED, &kerning);
    return face_->toEms(kerning.x);
}

Coverage Font::rasterise(char32_t letter, const Raster& raster) {
    constexpr FT_UInt kPointsAnInch = 72;  // at this resolution a point is a pixel
    // The face remembers its size, so it is set again only when it differs from the last call's.
    if (std::exchange(face_->size, raster.size) != raster.size) {
        FT_Set_Char_Size(face_->handle, 0, fixedPoint(raster.size), kPointsAnInch, kPointsAnInch);
    }
    // Embedded bitmaps are refused because fattening needs an outline.
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (raster.hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING);
    FT_Glyph glyph = nullptr;
    if (FT_Load_Glyph(face_->handle, metrics(letter).glyph, flags) != 0) return {};
    if (FT_Get_Glyph(face_->handle->glyph, &glyph) != 0) return {};
    if (raster.spread > 0) fatten(face_->library, glyph, raster.spread);

    FT_Vector shift{fixedPoint(raster.shift), 0};
    Coverage coverage;
    // On success the bitmap replaces the outline in `glyph`; on failure the outline remains.
    // Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/true) == 0) {
        coverage = copyCoverage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return coverage;
}

}  // namespace kb
