/*
 * Finds a font file that has a character, lays out text as glyphs and renders them to coverage
 * bitmaps. `For` tries candidate files through `Open`, which keeps one `Typeface` per file for the
 * rest of the program. HarfBuzz looks up characters and shapes runs in ems, while FreeType draws
 * the pixels, so each typeface opens its file with both. A glyph index from `Shape` goes to
 * `Rasterize` of the same typeface, as another font numbers its glyphs differently.
 */
#include "engine/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <array>
#include <map>
#include <mutex>

#include "engine/core/log.h"

namespace busline {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/";
constexpr std::string_view kIconFile = "truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
/// By `Weight`.
constexpr std::array kLatinFiles{"opentype/inter/Inter-Medium.otf", "opentype/inter/Inter-Bold.otf",
                                 "opentype/inter/Inter-ExtraBold.otf"};
// Also by `Weight`. The bold file fills the third entry too, and since `Open` goes by file name,
// both weights share one typeface.
constexpr std::array kSinhalaFiles{"truetype/noto/NotoSansSinhala-Regular.ttf",
                                   "truetype/noto/NotoSansSinhala-Bold.ttf", "truetype/noto/NotoSansSinhala-Bold.ttf"};
// Searched in this order, so a character found in two of them comes from the earlier.
constexpr std::array kFallbackFiles{
    "truetype/noto/NotoSansSymbols2-Regular.ttf", "truetype/noto/NotoSansSymbols-Bold.ttf",
    "truetype/noto/NotoSansMath-Regular.ttf",     "truetype/noto/NotoSans-Regular.ttf",
    "truetype/noto/NotoSansTamil-Regular.ttf",    "truetype/noto/NotoSansDevanagari-Regular.ttf"};

/// Ems. The regular Sinhala is lighter than the Latin beside it, and fades at small sizes.
constexpr float kSinhalaThickening = 0.016f;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// The lock is held while a file loads, so threads that ask for the same new file open it once.
// Returned references outlast later insertions, as a map never moves its nodes. The keys are
// views, so `file` must live as long as the map.
const Typeface& Open(std::string_view file) {
    static std::mutex mutex;
    static std::map<std::string_view, Typeface> opened;
    const std::scoped_lock lock(mutex);
    if (const auto known = opened.find(file); known != opened.end()) return known->second;
    const float thickening = file == kSinhalaFiles.front() ? kSinhalaThickening : 0;
    return opened.try_emplace(file, fmt::format("{}{}", kFontFolder, file), thickening).first->second;
}

GlyphImage Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphImage image{.size = {bitmap.width, bitmap.rows}, .bearing = {glyph.left, glyph.top}};
    for (int row = 0; row < image.size.y; ++row) {
        // Rows start `pitch` bytes apart and may be padded: with a width of 5 and a pitch of 8,
        // five bytes are kept and three skipped.
        const uint8_t* first = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), first, first + bitmap.width);
    }
    return image;
}

}  // namespace

// `font` is immutable once built and is read without a lock. The FreeType handles change with each
// glyph, so `rasterizing` guards them.
struct Typeface::Handles {
    hb_font_t* font = nullptr;
    float unitsPerEm = 1;
    float thickening = 0;

    std::mutex rasterizing;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
};

Typeface::Typeface(const std::string& path, float thickening) : handles(std::make_unique<Handles>()) {
    handles->thickening = thickening;
    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(file, 0);
    handles->font = hb_font_create(face);
    handles->unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    hb_font_make_immutable(handles->font);
    // The font keeps its own reference to the face, and the face to the blob, so these calls only
    // give up the local ones.
    hb_face_destroy(face);
    hb_blob_destroy(file);

    // The stroker needs the library, hence the order. If any step fails, `face` stays null, and
    // `Rasterize` then returns an empty image.
    if (FT_Init_FreeType(&handles->library) != 0 || FT_Stroker_New(handles->library, &handles->stroker) != 0 ||
        FT_New_Face(handles->library, path.c_str(), 0, &handles->face) != 0) {
        Log::Error("[Text] Cannot read the font {}", path);
    }
}

Typeface::~Typeface() {
    hb_font_destroy(handles->font);
    FT_Stroker_Done(handles->stroker);
    // This also frees the face, which belongs to the library. The stroker has to go first, while
    // the library still exists.
    FT_Done_FreeType(handles->library);
}

const Typeface& Typeface::Icons() { return Open(kIconFile); }

const Typeface* Typeface::For(char32_t character, Font font, Weight weight) {
    std::array preferred{kLatinFiles[static_cast<size_t>(weight)], kSinhalaFiles[static_cast<size_t>(weight)]};
    // Figures look the same in both languages.
    const bool isDigit = character >= '0' && character <= '9';
    // Both files stay in the list, so the language decides only which is asked first.
    if (font == Font::Sinhala && !isDigit) std::swap(preferred[0], preferred[1]);

    for (const auto files : {std::span<const char* const>(preferred), std::span<const char* const>(kFallbackFiles)}) {
        for (const char* file : files) {
            if (const Typeface& face = Open(file); face.Has(character)) return &face;
        }
    }
    return nullptr;
}

bool Typeface::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->font, character, &glyph) != 0;
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view run) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    const std::vector<uint32_t> codePoints(run.begin(), run.end());
    hb_buffer_add_utf32(buffer.get(), codePoints.data(), static_cast<int>(codePoints.size()), 0, -1);
    // Set before the guess, which fills in only what is still unset: here the script and the
    // language.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles->font, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // The font's scale was left at its default of one unit per design unit, so dividing by the
        // units per em gives ems: an advance of 500 in a font of 1000 is 0.5. The cluster is the
        // index in `run` of the character that the glyph came from.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster,
                          static_cast<float>(positions[i].x_advance) / handles->unitsPerEm,
                          Vec2{positions[i].x_offset, positions[i].y_offset} / handles->unitsPerEm});
    }
    return glyphs;
}

GlyphImage Typeface::Rasterize(uint32_t index, float pixelSize, float shift, float spread) const {
    const std::scoped_lock lock(handles->rasterizing);
    FT_Face face = handles->face;
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel, so `pixelSize` can be passed as the character size.
    // Embedded bitmaps are refused because the next step needs an outline. At 20 pixels a
    // thickening of 0.016 em is 0.32 pixels, or 20 in 64ths.
    if (!face || FT_Set_Char_Size(face, 0, ToFixed(pixelSize), 72, 72) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Outline_Embolden(&face->glyph->outline, ToFixed(pixelSize * handles->thickening)) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    if (spread > 0) {
        FT_Stroker_Set(handles->stroker, ToFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, handles->stroker, true);
    }
    FT_Vector origin{ToFixed(shift), 0};
    GlyphImage image;
    // On success the rendered bitmap replaces the outline in `glyph`, which is what makes the cast
    // valid. `Copy` takes the pixels before `FT_Done_Glyph` frees them.
    if (glyph && FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        image = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return image;
}

}  // namespace busline
