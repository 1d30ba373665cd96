#pragma once
// Draws what the loaded scenes show into an SDL renderer. First the world through the main camera
// (its position, so pan and shake, and orthographic size, so zoom): sprite renderers by sorting
// layer and order, and particles as small squares (a UI effect's over the UI). Then every enabled
// graphic under a screen-space canvas, in the order the pointer sees them reversed (sorting layer,
// sorting order, then tree order), images and raw images as their textures (or a fill of their colour when a
// sprite has no pixels), text through the text layer's line layout, each with the alpha of its
// colour, renderer and canvas groups, clipped to the masks above it. A texture is uploaded once
// and kept while its image lives.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/window/GlyphCache.h"
#include "engine/window/Viewport.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Camera;

class GameObject;
class Graphic;
class ParticleSystem;
class SkeletonAnimation;
class SpriteRenderer;
class Texture2D;

class UiRenderer {
public:
    explicit UiRenderer(SDL_Renderer* renderer);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Clears the target and draws the screen into the viewport.
    void Draw(const Viewport& viewport);
    // Draws the screen into a kept picture of it, redrawing only the pixels of what changed since
    // the last call (each graphic's look and place compared, old and new place redrawn), then
    // copies the picture to the target. The whole screen when the viewport changed, or where the
    // renderer cannot draw into a texture.
    void DrawChanged(const Viewport& viewport);
    // Pixels redrawn by the last DrawChanged.
    long pixelsRedrawn() const { return redrawn_; }

    int texturesUploaded() const { return uploaded_; }
    int glyphsUploaded() const { return glyphs_.glyphsUploaded(); }
    int itemsDrawn() const { return static_cast<int>(items_.size() + world_.size()); }

    // Side of a particle's square: screen pixels on a canvas, world units through the camera.
    static constexpr float kParticlePixels = 12.f;
    static constexpr float kParticleUnits = 0.1f;

private:
    struct Item {
        int layer, order, depth;
        Graphic* graphic;
        Rect world;  // unrotated, about the rectangle's centre
        Rect clip;
        bool clipped;
        float angle = 0;  // degrees about z, counter-clockwise
        Rect bounds{};    // the turned rectangle's bounds
        bool withWorld = false;  // a camera or world-space canvas: sorted with the world's renderers
    };
    // What one drawn thing looked like and where it inked, in target pixels.
    struct Look {
        const void* who;   // the graphic, sprite renderer or particle system
        size_t part;       // a text's line (from 1); 0 for the whole thing
        size_t signature;
        Rect area;
    };
    struct WorldItem {
        int layer, order, depth;
        SpriteRenderer* sprite;
        ParticleSystem* particles;
        bool onCanvas;  // particles of a UI effect: positions are screen points
        SkeletonAnimation* skeleton = nullptr;
    };
    struct Context {
        bool canvas = false;
        bool withWorld = false;
        Camera* world = nullptr;  // the camera a world-space canvas is seen through
        int layer = 0, order = 0;
        Rect clip{};
        bool clipped = false;
    };
    void Gather(GameObject& go, Context ctx, int& depth);
    // Gathers and sorts what the loaded scenes show.
    void Collect();
    // Draws the collected items, each clipped also to limit when given (target pixels).
    void Paint(const Viewport& vp, const Rect* limit);
    std::vector<Look> Looks(const Viewport& vp) const;
    void DrawItem(const Item& item, const Viewport& vp);
    void DrawWorld(const WorldItem& item, const Viewport& vp);
    // The uploaded texture, and whether it is opaque.
    SDL_Texture* TextureOf(const std::shared_ptr<Texture2D>& texture, bool* opaque = nullptr);

    SDL_Renderer* renderer_;
    GlyphCache glyphs_;
    struct Uploaded {
        std::weak_ptr<Texture2D> source;
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel's alpha is full
    };
    std::unordered_map<const Texture2D*, Uploaded> textures_;
    std::vector<Item> items_;
    std::vector<WorldItem> world_;
    int uploaded_ = 0;
    SDL_Texture* picture_ = nullptr;  // the kept picture of DrawChanged
    int pictureW_ = 0, pictureH_ = 0;
    Viewport pictureViewport_{};
    std::vector<Look> lastLooks_;
    long redrawn_ = 0;
};

}  // namespace engine
