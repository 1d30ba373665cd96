/*
 * Draws lines of text through SDL, with HarfBuzz placing the glyphs and FreeType rendering them.
 * DrawLine gets the entry for a pixel size from At, shapes a line the first time it is seen, and
 * makes a texture for a glyph on first use. Placements are relative to the line's start and
 * baseline, so a cached line can be drawn anywhere in any colour. The size and line caches are
 * emptied whole when full.
 */
#include "engine/window/GlyphCache.h"

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <unordered_map>
#include <vector>

#include "engine/ui/text/TextMetrics.h"

namespace engine {
namespace {
constexpr int kMaxSizes = 24;
constexpr size_t kMaxLines = 4000;

struct Glyph {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0, left = 0, top = 0;
};

struct Placed {
    unsigned glyph;
    float x, y;
};
}  // namespace

// Everything kept for one pixel size. The face carries that size, so its glyph textures and
// placements hold for no other.
struct GlyphCache::Sized {
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    hb_buffer_t* buffer = nullptr;
    float ascender = 0;
    std::unordered_map<unsigned, Glyph> glyphs;
    std::unordered_map<std::string, std::vector<Placed>> lines;

    ~Sized() {
        for (auto& [id, g] : glyphs)
            if (g.texture) SDL_DestroyTexture(g.texture);
        if (buffer) hb_buffer_destroy(buffer);
        // The font holds a reference to the face, so destroying the font releases the face too;
        // the face is released directly only when there is no font.
        if (font) hb_font_destroy(font);
        else if (face) FT_Done_Face(face);
    }
};

GlyphCache::GlyphCache(SDL_Renderer* renderer) : renderer_(renderer) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) == 0) library_ = lib;
}

GlyphCache::~GlyphCache() {
    // The entries own FreeType faces, which must go before the library that made them.
    sizes_.clear();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

GlyphCache::Sized* GlyphCache::At(int pixelSize) {
    if (auto it = sizes_.find(pixelSize); it != sizes_.end()) return it->second.get();
    if (!library_ || pixelSize < 1) return nullptr;
    // This frees every entry, so a pointer from an earlier call must not be kept across a request
    // for another size.
    if (sizes_.size() >= kMaxSizes) sizes_.clear();
    auto sized = std::make_unique<Sized>();
    if (FT_New_Face(static_cast<FT_Library>(library_), TextMetrics::kDefaultFont, 0, &sized->face) != 0) {
        sized->face = nullptr;
        return nullptr;
    }
    // Must come before the font is created, which takes its scale from the face's current size.
    FT_Set_Pixel_Sizes(sized->face, 0, static_cast<FT_UInt>(pixelSize));
    sized->font = hb_ft_font_create_referenced(sized->face);
    FT_Done_Face(sized->face);  // the font holds its own reference
    sized->buffer = hb_buffer_create();
    // FreeType gives this in 64ths of a pixel: 1280 is 20 pixels.
    sized->ascender = static_cast<float>(sized->face->size->metrics.ascender) / 64.f;
    return sizes_.emplace(pixelSize, std::move(sized)).first->second.get();
}

float GlyphCache::Ascender(int pixelSize) {
    Sized* s = At(pixelSize);
    return s ? s->ascender : static_cast<float>(pixelSize) * 0.8f;
}

void GlyphCache::DrawLine(const std::string& utf8, int pixelSize, float x, float baseline, unsigned char r,
                          unsigned char g, unsigned char b, unsigned char a) {
    Sized* s = At(pixelSize);
    if (!s || utf8.empty()) return;
    auto it = s->lines.find(utf8);
    if (it == s->lines.end()) {
        if (s->lines.size() >= kMaxLines) s->lines.clear();
        hb_buffer_clear_contents(s->buffer);
        hb_buffer_add_utf8(s->buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
        hb_buffer_guess_segment_properties(s->buffer);
        // Lines arrive in display order already: shape them left to right.
        hb_buffer_set_direction(s->buffer, HB_DIRECTION_LTR);
        hb_shape(s->font, s->buffer, nullptr, 0);
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(s->buffer, &count);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(s->buffer, &count);
        std::vector<Placed> placed;
        float pen = 0;
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, codepoint holds a glyph index in the font, not a character. Advances
            // of 640 and 512 put the third glyph's pen at 10 + 8 = 18 pixels.
            placed.push_back({info[i].codepoint, pen + static_cast<float>(pos[i].x_offset) / 64.f,
                              static_cast<float>(pos[i].y_offset) / 64.f});
            pen += static_cast<float>(pos[i].x_advance) / 64.f;
        }
        it = s->lines.emplace(utf8, std::move(placed)).first;
    }
    for (const Placed& p : it->second) {
        // The entry is made before loading, so a glyph that fails or has no pixels, such as a
        // space, is not tried again on each draw.
        auto [gi, fresh] = s->glyphs.try_emplace(p.glyph);
        Glyph& glyph = gi->second;
        if (fresh && FT_Load_Glyph(s->face, p.glyph, FT_LOAD_RENDER) == 0) {
            // The slot belongs to the face and is overwritten by the next load, so its metrics and
            // pixels are copied out here.
            FT_GlyphSlot slot = s->face->glyph;
            const FT_Bitmap& bm = slot->bitmap;
            glyph.left = slot->bitmap_left;
            glyph.top = slot->bitmap_top;
            glyph.width = static_cast<int>(bm.width);
            glyph.height = static_cast<int>(bm.rows);
            if (glyph.width > 0 && glyph.height > 0 && bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
                std::vector<uint32_t> pixels(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
                for (int row = 0; row < glyph.height; ++row)
                    for (int col = 0; col < glyph.width; ++col) {
                        // Rows are pitch bytes apart, which can be more than the width.
                        uint32_t cover = bm.buffer[row * bm.pitch + col];
                        // White with the coverage as alpha, so that one texture can be tinted to
                        // any colour below: coverage 128 gives 0x80FFFFFF.
                        pixels[static_cast<size_t>(row * glyph.width + col)] = (cover << 24) | 0xFFFFFFu;
                    }
                glyph.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                  glyph.width, glyph.height);
                if (glyph.texture) {
                    SDL_UpdateTexture(glyph.texture, nullptr, pixels.data(), glyph.width * 4);
                    SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
                    ++uploaded_;
                }
            }
        }
        if (!glyph.texture) continue;
        SDL_SetTextureColorMod(glyph.texture, r, g, b);
        SDL_SetTextureAlphaMod(glyph.texture, a);
        // Font offsets count upwards from the baseline and screen y downwards, hence the
        // subtraction: baseline 100 and top 15 put the upper edge at 85.
        SDL_FRect dst{x + p.x + static_cast<float>(glyph.left), baseline - p.y - static_cast<float>(glyph.top),
                      static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
        SDL_RenderCopyF(renderer_, glyph.texture, nullptr, &dst);
    }
}

}  // namespace engine
