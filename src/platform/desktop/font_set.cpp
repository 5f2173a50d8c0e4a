/*
 * Finds a font for each character with Fontconfig, opens it with FreeType, and gives HarfBuzz the
 * same data for shaping. FontFor walks a sorted list of candidates, made on first use, and
 * remembers each answer. Open keeps one Font per file and index for as long as the FontSet lives,
 * so pointers to fonts survive a change of language, while the list and the answers are thrown
 * away.
 */
#include "platform/desktop/font_set.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <stdexcept>
#include <utility>

#include "platform/core/log.h"

namespace brakkon {
namespace {

// Small letters are sharper with their heights fitted to the pixel grid.
constexpr int kLargestHintedSize = 32;
// The hinter surveys a whole font before its first glyph, which takes too long with the CJK ones.
constexpr int kMostHintedGlyphs = 5000;
constexpr FT_Fixed kFixedOne = 0x10000;

// The CJK fonts share code points but draw them in regional shapes, so the language picks the
// font. "zh-Hant-TW" gets TC; "zh-Hans", and tags of other languages, get SC.
std::string CjkFamily(std::string_view tag) {
  if (tag.starts_with("ja")) return "Noto Sans CJK JP";
  if (tag.starts_with("ko")) return "Noto Sans CJK KR";
  if (tag.starts_with("zh-Hant") || tag == "zh-TW" || tag == "zh-HK") return "Noto Sans CJK TC";
  return "Noto Sans CJK SC";
}

const FcChar8* FcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// Compares only the first family name of each font, and FcStrCmp gives 0 for equal names.
bool HasFamily(const FcFontSet& fonts, const std::string& family) {
  return std::any_of(fonts.fonts, fonts.fonts + fonts.nfont, [&](FcPattern* font) {
    FcChar8* name = nullptr;
    return FcPatternGetString(font, FC_FAMILY, 0, &name) == FcResultMatch && !FcStrCmp(name, FcText(family.c_str()));
  });
}

}  // namespace

Font::Font(FT_Face face, int id) : face_(face), id_(id) {
  // FreeType has mapped the file; HarfBuzz reads the same memory.
  hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(face->stream->base), face->stream->size,
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  // The low 16 bits are the face's place in its file; FreeType keeps a variable font's named
  // instance above them.
  hb_face_t* tables = hb_face_create(blob, face->face_index & 0xffff);
  shaper_ = hb_font_create(tables);
  // The font holds its face and the face its blob, so these calls only give up our own references.
  hb_face_destroy(tables);
  hb_blob_destroy(blob);
}

Font::~Font() {
  // The shaper reads memory that belongs to the face, so it goes first.
  hb_font_destroy(shaper_);
  FT_Done_Face(face_);
}

float Font::EmsPerUnit() const { return 1.0f / face_->units_per_EM; }

Coverage Font::Rasterise(unsigned glyph, int pixelsPerEm, int stretch) {
  // The face remembers its size between calls, so it is set only when it changes.
  if (std::exchange(pixelsPerEm_, pixelsPerEm) != pixelsPerEm) FT_Set_Pixel_Sizes(face_, 0, pixelsPerEm);
  const bool hinted = pixelsPerEm <= kLargestHintedSize && face_->num_glyphs <= kMostHintedGlyphs;
  const FT_Int32 hinting = hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | hinting) != 0) return {};
  const FT_GlyphSlot slot = face_->glyph;
  // Widening comes after loading, so hinting works on the true shape. In 16.16 fixed point, a
  // stretch of 3 is 0x30000.
  const FT_Matrix widen{stretch * kFixedOne, 0, 0, kFixedOne};
  FT_Outline_Transform(&slot->outline, &widen);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0 || slot->bitmap.rows == 0) return {};

  const FT_Bitmap& bitmap = slot->bitmap;
  // The clear border adds 2 to each side length and moves the corner out by one. A bitmap of 10 by
  // 12 becomes 12 by 14, and its first row starts at index 1 * 12 + 1 = 13.
  Coverage coverage{.size = glm::ivec2(bitmap.width, bitmap.rows) + 2,
                    .corner = {slot->bitmap_left - 1, slot->bitmap_top + 1}};
  coverage.values.resize(coverage.size.x * coverage.size.y);
  for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
    std::copy_n(bitmap.buffer + y * bitmap.pitch, bitmap.width, &coverage.values[(y + 1) * coverage.size.x + 1]);
  }
  return coverage;
}

FontSet::FontSet(std::string mainFamily) : mainFamily_(std::move(mainFamily)), cjkFamily_(CjkFamily("")) {
  if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("Cannot start FreeType");
  config_ = std::async(std::launch::async, FcInitLoadConfigAndFonts);
}

FontSet::~FontSet() {
  // The faces belong to the library, so they must be closed before it is.
  open_.clear();
  FT_Done_FreeType(library_);
  if (candidates_) FcFontSetDestroy(candidates_);
  // Waits for the background loading if it is still running.
  if (config_.get()) FcConfigDestroy(config_.get());
}

void FontSet::SetLanguage(std::string_view tag) {
  // Families are compared, not tags, so going from English to French keeps every answer.
  if (cjkFamily_ == CjkFamily(tag)) return;
  cjkFamily_ = CjkFamily(tag);
  chosen_.clear();
  if (candidates_) FcFontSetDestroy(std::exchange(candidates_, nullptr));
}

Font* FontSet::FontFor(char32_t character) {
  // Null is remembered too, so a character that no font has is searched for only once per
  // language.
  const auto [entry, isNew] = chosen_.try_emplace(character, nullptr);
  if (!isNew) return entry->second;
  if (!candidates_) SortCandidates();
  for (int i = 0; i < candidates_->nfont && !entry->second; ++i) {
    const FcPattern* candidate = candidates_->fonts[i];
    FcCharSet* characters = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetCharSet(candidate, FC_CHARSET, 0, &characters);
    FcPatternGetString(candidate, FC_FILE, 0, &file);
    FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
    if (file && FcCharSetHasChar(characters, character)) entry->second = Open(reinterpret_cast<char*>(file), index);
  }
  return entry->second;
}

void FontSet::SortCandidates() {
  const std::string families[] = {mainFamily_, "Noto Sans", "Noto Sans Thai", "Noto Sans Devanagari", cjkFamily_};
  FcPattern* wish = FcPatternCreate();
  for (const std::string& family : families) FcPatternAddString(wish, FC_FAMILY, FcText(family.c_str()));
  // Families are wished for in order, so this generic one comes last.
  FcPatternAddString(wish, FC_FAMILY, FcText("sans-serif"));
  FcPatternAddInteger(wish, FC_WEIGHT, FC_WEIGHT_BOLD);
  // Fontconfig needs both substitutions before it sorts: the first applies the system's rules, the
  // second fills in what is still unset.
  FcConfigSubstitute(config_.get(), wish, FcMatchPattern);
  FcDefaultSubstitute(wish);
  FcResult result;
  candidates_ = FcFontSort(config_.get(), wish, /*trim=*/FcFalse, nullptr, &result);
  FcPatternDestroy(wish);
  // An empty set lets FontFor find nothing without a special case, and spares it a new sort each
  // time.
  if (!candidates_) candidates_ = FcFontSetCreate();

  for (const std::string& family : families) {
    if (!HasFamily(*candidates_, family)) Log("The font \"{}\" is not installed; the next best stands in", family);
  }
}

Font* FontSet::Open(const std::string& file, int index) {
  // A file that fails leaves its null entry behind, so it is neither tried nor logged again.
  const auto [entry, isNew] = open_.try_emplace({file, index});
  if (!isNew) return entry->second.get();
  FT_Face face = nullptr;
  if (FT_New_Face(library_, file.c_str(), index, &face) != 0) {
    Log("Cannot read the font {}", file);
  } else if (!FT_IS_SCALABLE(face) || !FT_IS_SFNT(face) || !face->stream->base) {
    FT_Done_Face(face);
  } else {
    // The map already counts this entry, so ids start at 1 and do not repeat.
    entry->second = std::make_unique<Font>(face, static_cast<int>(open_.size()));
  }
  return entry->second.get();
}

}  // namespace brakkon
