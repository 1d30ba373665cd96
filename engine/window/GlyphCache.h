#pragma once
// Text drawn into an SDL renderer: lines shaped with HarfBuzz on the text layer's font and glyphs
// rasterised by FreeType, each glyph uploaded once per pixel size and reused while the renderer
// lives.
#include <map>
#include <memory>
#include <string>

struct SDL_Renderer;

namespace engine {

class GlyphCache {
public:
    explicit GlyphCache(SDL_Renderer* renderer);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Distance from a line's top to its baseline at a pixel size.
    float Ascender(int pixelSize);
    // Draws one line with its left end at x and its baseline at y (target pixels).
    void DrawLine(const std::string& utf8, int pixelSize, float x, float baseline, unsigned char r, unsigned char g,
                  unsigned char b, unsigned char a);

    int glyphsUploaded() const { return uploaded_; }

private:
    struct Sized;
    Sized* At(int pixelSize);
    SDL_Renderer* renderer_;
    void* library_ = nullptr;  // FT_Library
    std::map<int, std::unique_ptr<Sized>> sizes_;
    int uploaded_ = 0;
};

}  // namespace engine
