/*
 * Walks the loaded scenes into two flat lists, one of world renderers and particles and one of
 * canvas graphics, sorts both by layer, order and hierarchy depth, and paints them through an SDL
 * renderer. The lists are refilled for each frame and must be collected before anything is painted
 * or compared. A frame is either repainted whole or, with a picture kept in a target texture, only
 * inside one rectangle enclosing what differs from the frame before. Uploaded textures and glyphs
 * are kept between frames and belong to the SDL renderer, which therefore has to outlive this
 * object.
 */
#include "engine/window/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/animation/SkeletonAnimation.h"
#include "engine/media/images/Sprite.h"
#include "engine/media/images/SpriteRenderer.h"
#include "engine/media/images/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Mask.h"
#include "engine/ui/widgets/RawImage.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/layout/Screen.h"
#include "engine/ui/widgets/SoftMask.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/UiParts.h"

namespace engine {
namespace {

// Clamping comes first so that a colour above 1 gives 255 instead of wrapping round; 0.5 rounds to
// 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Rectangles that do not meet give a zero width or height, never a negative one: x ranges 0 to 10
// and 20 to 25 give x 20 and width 0. Callers test the size to see whether anything is left.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// The upright box around four corners in any order, needed because rotation or a camera can change
// which corner is lowest or leftmost.
Rect Bounds(const std::array<Vector3, 4>& c) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A rotated rectangle's own size about its centre, from its world corners (lower-left, upper-left,
// upper-right, lower-right).
Rect Unrotated(const std::array<Vector3, 4>& c) {
    // Edge lengths and the middle of the diagonal do not change under rotation. A 100 by 20 box
    // turned by 90 degrees has bounds of 20 by 100, yet gives 100 by 20 here.
    const float w = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
    const float h = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
    const float cx = (c[0].x + c[2].x) / 2, cy = (c[0].y + c[2].y) / 2;
    return {cx - w / 2, cy - h / 2, w, h};
}

}  // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer) : renderer_(renderer), glyphs_(renderer) {}

UiRenderer::~UiRenderer() {
    if (picture_) SDL_DestroyTexture(picture_);
    for (auto& [key, up] : textures_)
        if (up.texture) SDL_DestroyTexture(up.texture);
}

// Adds what one object draws, then its children, depth first. The context is passed by value, so
// canvas, camera and clip reach descendants but not siblings. The depth counter is shared by the
// whole walk, so on equal layer and order a later object is drawn over an earlier one. An inactive
// or dying object hides its whole subtree.
void UiRenderer::Gather(GameObject& go, Context ctx, int& depth) {
    if (!go.activeSelf() || go.isDestroying()) return;
    const UiNode& node = UiParts::Of(go);
    if (!node.rect)
        if (auto* sr = go.GetComponent<SpriteRenderer>(); sr && sr->enabled() && sr->sprite)
            world_.push_back({Canvas::SortingLayerIndex(sr->sortingLayerName), sr->sortingOrder, depth++, sr, nullptr,
                              false});
    if (!node.rect)
        if (auto* sa = go.GetComponent<SkeletonAnimation>(); sa && sa->enabled() && sa->valid()) {
            auto* mr = go.GetComponent<MeshRenderer>();
            world_.push_back({mr ? Canvas::SortingLayerIndex(mr->sortingLayerName) : 0, mr ? mr->sortingOrder : 0, depth++,
                              nullptr, nullptr, false, sa});
        }
    // The context still describes the ancestors here, since the object's own canvas is read
    // further down. Particles below a canvas are marked as such, and Paint draws them in a last
    // pass of their own.
    if (auto* ps = go.GetComponent<ParticleSystem>(); ps && ps->enabled() && ps->particleCount() > 0)
        world_.push_back({ctx.canvas ? 1000 : 0, ctx.canvas ? ctx.order : 0, depth++, nullptr, ps, ctx.canvas});
    for (auto& part : node.parts) {
        Canvas* canvas = part.canvas;
        if (!canvas) continue;
        // Returning instead of skipping the part hides everything below a disabled canvas as well,
        // nested canvases included. World renderers gathered above on the same object stay in the
        // list.
        if (!canvas->enabled()) return;
        // A world-space canvas's rectangles are in world units, seen through the main camera.
        if (canvas->rootCanvas().renderMode == RenderMode::WorldSpace) {
            ctx.world = Camera::main();
            // Without a main camera a world-space canvas cannot be projected to the screen, so its
            // subtree is left out.
            if (!ctx.world) return;
        }
        // The root canvas decides the space and whether the graphics mix with the world, while the
        // layer and order come from the sorting canvas. A nested canvas can thus be sorted apart
        // without leaving its root's space.
        const Canvas& sorting = canvas->sortingCanvas();
        ctx.canvas = true;
        ctx.withWorld = canvas->rootCanvas().renderMode != RenderMode::ScreenSpaceOverlay;
        ctx.layer = sorting.sortingLayerIndex();
        ctx.order = sorting.sortingOrder;
        break;
    }
    if (ctx.canvas && node.rect) {
        auto corners = node.rect->GetWorldCorners();
        if (ctx.world)
            for (auto& c : corners) c = ctx.world->WorldToScreenPoint(c);
        // From here the corners are screen points for each kind of canvas, the camera having
        // projected the world-space ones.
        const Rect world = Bounds(corners);
        // The remainder lies between -180 and 180, so 270 becomes -90 and a full turn becomes 0,
        // which takes the plain unrotated path.
        const float angle = std::remainder(node.rect->worldRotationZ(), 360.f);
        // A turned graphic is drawn from its own unturned size plus the angle, while its upright
        // bounds serve to tell which pixels it can touch.
        const Rect drawn = angle == 0.f ? world : Unrotated(corners);
        const Rect bounds = world;
        // A disabled mask neither clips nor hides its own graphic. A soft mask is looked for only
        // when no plain mask clips, and it clips by the same rectangle.
        bool clips = false, hideOwn = false;
        for (auto& part : node.parts)
            if (part.mask && part.component->enabled()) {
                clips = true;
                hideOwn = !part.mask->showMaskGraphic;
            }
        if (!clips)
            if (auto* soft = go.GetComponent<SoftMask>(); soft && soft->enabled()) clips = true;
        for (auto& part : node.parts) {
            Graphic* g = part.graphic;
            if (!g || !g->enabled() || g->textViewOnly) continue;
            // The counter advances even for a hidden mask graphic, so switching that graphic on or
            // off does not renumber what follows.
            int d = depth++;
            if (hideOwn) continue;
            // The item takes the clip inherited from the ancestors: a mask limits its children,
            // not the graphics on its own object.
            items_.push_back({ctx.layer, ctx.order, d, g, drawn, ctx.clip, ctx.clipped, angle, bounds, ctx.withWorld});
        }
        if (clips) {
            // Nested masks can only narrow the area: a mask over 50 to 150 inside one over 0 to
            // 100 leaves 50 to 100. A turned mask clips by its upright bounds.
            ctx.clip = ctx.clipped ? Intersect(ctx.clip, world) : world;
            ctx.clipped = true;
        }
    }
    for (size_t i = 0; i < go.children().size(); ++i) Gather(*go.children()[i], ctx, depth);
}

// Rebuilds both lists from scratch. They hold raw pointers to components, so they are good only
// until the scenes change and must not be reused in a later frame. With no engine running they
// stay empty and only the background is painted.
void UiRenderer::Collect() {
    items_.clear();
    world_.clear();
    Engine* e = Engine::Current();
    if (!e) return;
    // One counter runs through all the scenes, so on equal layer and order a later scene lies over
    // an earlier one.
    int depth = 0;
    for (Scene* s : e->loadedScenes())
        for (size_t i = 0; i < s->rootObjects().size(); ++i) Gather(*s->rootObjects()[i], {}, depth);
    auto byOrder = [](const auto& a, const auto& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth < b.depth;
    };
    std::stable_sort(items_.begin(), items_.end(), byOrder);
    std::stable_sort(world_.begin(), world_.end(), byOrder);
}

// Repaints the whole target without a limit. The kept picture and the looks remembered for it are
// neither read nor updated.
void UiRenderer::Draw(const Viewport& vp) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Collect();
    Paint(vp, nullptr);
}

// Paints the collected lists in their final order. A limit, in target pixels, cuts every draw down
// to that rectangle; DrawChanged relies on this to leave the rest of the kept picture as it was.
void UiRenderer::Paint(const Viewport& vp, const Rect* limit) {
    // Rounds outwards so that partly covered edge pixels are included: x 10.3 with width 5.2
    // becomes pixels 10 up to 16. It returns false when nothing is left, and the caller then skips
    // the draw, since the clip of the previous item would still be set.
    auto clipTo = [&](Rect target) {
        if (limit) target = Intersect(target, *limit);
        SDL_Rect pixels{static_cast<int>(std::floor(target.x)), static_cast<int>(std::floor(target.y)),
                        static_cast<int>(std::ceil(target.x + target.width) - std::floor(target.x)),
                        static_cast<int>(std::ceil(target.y + target.height) - std::floor(target.y))};
        if (pixels.w <= 0 || pixels.h <= 0) return false;
        SDL_RenderSetClipRect(renderer_, &pixels);
        return true;
    };
    const Rect screen{0, 0, vp.screenWidth, vp.screenHeight};
    const Rect whole = vp.ToTarget(screen);
    auto drawItem = [&](const Item& item) {
        if (clipTo(vp.ToTarget(item.clipped ? Intersect(item.clip, screen) : screen))) DrawItem(item, vp);
    };
    // The world's renderers and the camera and world-space canvases by sorting layer and order (the
    // world first on a tie), then the overlay canvases.
    size_t next = 0;
    for (const WorldItem& w : world_) {
        if (w.onCanvas) continue;
        // Both lists are sorted, so this is a merge, and next carries on from one world item to
        // the following one so that no graphic is drawn twice. With world orders 0 and 5 and
        // graphics of orders 0 and 3 on the same layer, the sequence is world 0, graphic 0,
        // graphic 3, world 5. Overlay graphics are passed over here and drawn further down.
        for (; next < items_.size(); ++next) {
            const Item& item = items_[next];
            if (!item.withWorld) continue;
            if (item.layer > w.layer || (item.layer == w.layer && item.order >= w.order)) break;
            drawItem(item);
        }
        if (clipTo(whole)) DrawWorld(w, vp);
    }
    // What remains sorts level with or in front of the last world renderer; with no world
    // renderers, it is all the graphics that mix with the world.
    for (; next < items_.size(); ++next)
        if (items_[next].withWorld) drawItem(items_[next]);
    for (const Item& item : items_)
        if (!item.withWorld) drawItem(item);
    // A UI effect's particles fly over the UI.
    if (clipTo(whole))
        for (const WorldItem& item : world_)
            if (item.onCanvas) DrawWorld(item, vp);
    // The clip is renderer state and would otherwise cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

namespace {

// A running hash in which the order of the additions counts. Equal values are taken to mean an
// equal look, so any state that affects drawing has to be added in Looks, or a change to it will
// not be repainted. Pointers count by address, not by what they point to.
struct Signature {
    size_t value = 1469598103934665603ull;
    template <class T>
    Signature& Add(const T& v) {
        value = (value ^ std::hash<T>{}(v)) * 1099511628211ull;
        return *this;
    }
    Signature& Add(const Rect& r) { return Add(r.x).Add(r.y).Add(r.width).Add(r.height); }
    Signature& Add(const Color& c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    Signature& Add(const Vector3& v) { return Add(v.x).Add(v.y).Add(v.z); }
};

// An empty rectangle adds nothing. Without these tests, joining the initial empty area with a box
// at (50, 50) of size 10 would stretch it back to the origin and repaint 60 by 60 pixels.
Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) return b;
    if (b.width <= 0 || b.height <= 0) return a;
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// Grown by a margin on every side (glyphs reach past their lines, edges round outwards).
Rect Grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// Indices into pairs (in new order) outside a longest run whose former indices increase.
std::vector<size_t> OutOfOrder(const std::vector<std::pair<size_t, size_t>>& pairs) {
    // Finds a longest increasing run by binary search. tails[k] is the entry with the smallest
    // former index that ends a run of length k + 1, and previous links each entry to the one
    // before it in its run. For former indices 0, 3, 1, 2 the run is 0, 1, 2, so only entry 1, the
    // one with former index 3, is returned.
    std::vector<size_t> tails;                      // index into pairs ending a run of each length
    std::vector<size_t> previous(pairs.size(), SIZE_MAX);
    for (size_t i = 0; i < pairs.size(); ++i) {
        auto at = std::lower_bound(tails.begin(), tails.end(), pairs[i].second,
                                   [&](size_t t, size_t former) { return pairs[t].second < former; });
        if (at != tails.begin()) previous[i] = *(at - 1);
        if (at == tails.end()) tails.push_back(i);
        else *at = i;
    }
    std::vector<bool> inRun(pairs.size(), false);
    // Follows the links back from the end of the longest run. SIZE_MAX marks the start of a run
    // and also covers empty input.
    for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = previous[i]) inRun[i] = true;
    std::vector<size_t> out;
    for (size_t i = 0; i < pairs.size(); ++i)
        if (!inRun[i]) out.push_back(i);
    return out;
}

}  // namespace

// Describes everything about to be drawn as who draws it, which part, a signature of its state and
// the target area it may touch. Entry 0 stands for the camera view and not for a drawn thing, so
// matching starts at 1. The rest follow the sorted lists, which lets DrawChanged notice a changed
// stacking order.
std::vector<UiRenderer::Look> UiRenderer::Looks(const Viewport& vp) const {
    std::vector<Look> looks;
    looks.reserve(items_.size() + world_.size() + 1);
    Camera* camera = Camera::main();
    Signature view;
    // Without a camera the signature keeps its starting value, so a camera appearing or going away
    // counts as a changed view too.
    if (camera) view.Add(camera).Add(camera->transform().position()).Add(camera->orthographicSize);
    looks.push_back({nullptr, 0, view.value, {}});
    const Rect screen{0, 0, vp.screenWidth, vp.screenHeight};
    const Rect whole = vp.ToTarget(screen);
    for (const WorldItem& item : world_) {
        Signature sig;
        sig.Add(item.sprite).Add(item.particles).Add(item.skeleton).Add(item.onCanvas).Add(item.layer).Add(item.order)
            .Add(view.value);
        if (SpriteRenderer* sr = item.sprite) {
            // Gather lets in only renderers that have a sprite, so the sprite can be dereferenced
            // here.
            sig.Add(sr->sprite.get()).Add(sr->sprite->rect).Add(sr->color).Add(sr->transform().position())
                .Add(sr->transform().lossyScale());
        } else if (SkeletonAnimation* sa = item.skeleton) {
            sig.Add(sa->transform().position()).Add(sa->transform().lossyScale()).Add(sa->skeleton()->color);
            for (const SkeletonSlot& slot : sa->skeleton()->slots()) sig.Add(slot.attachment.get()).Add(slot.color);
        } else {
            // Particles move every frame they live.
            sig.Add(item.particles->particleCount());
            for (const auto& p : item.particles->particles()) sig.Add(p.position).Add(p.age);
        }
        // Through the camera a world thing may ink anywhere on the screen.
        looks.push_back({item.sprite ? static_cast<const void*>(item.sprite) : item.particles, 0, sig.value, whole});
    }
    for (const Item& item : items_) {
        const Graphic* g = item.graphic;
        Signature sig;
        sig.Add(g).Add(item.world).Add(item.clipped).Add(item.angle).Add(g->color).Add(g->VisibleAlpha()).Add(item.layer)
            .Add(item.order).Add(item.withWorld);
        if (item.clipped) sig.Add(item.clip);
        // The upright bounds are used rather than the drawn rectangle, because a turned graphic
        // reaches beyond its unturned box.
        Rect area = vp.ToTarget(item.bounds);
        if (auto* text = dynamic_cast<const Text*>(g)) {
            // Line by line, so that typing redraws only the lines it changes. A line's place
            // follows the block's size and the alignment, as it is drawn.
            const Rect limit = item.clipped ? Grown(vp.ToTarget(Intersect(item.clip, screen)), 1) : whole;
            sig.Add(text->fontSize.get()).Add(static_cast<int>(text->alignment)).Add(text->isRightToLeftText.get())
                .Add(static_cast<int>(text->fontStyle.get()));
            const TextBlock& block = text->Layout();
            const Rect dst = vp.ToTarget(item.world);
            const float unit = text->rectTransform() && text->rectTransform()->rect().width > 0
                                   ? dst.width / text->rectTransform()->rect().width
                                   : vp.scale;
            // A quarter of the font size in pixels, and at least 2: 24 pixel text gets 6 on each
            // side.
            const float margin = std::max(2.f, text->fontSize * unit / 4);
            float top = dst.y + (dst.height - block.height * unit) * AlignmentOnAxis(text->alignment, 1);
            for (size_t i = 0; i < block.lines.size(); ++i) {
                const TextLine& line = block.lines[i];
                const Rect at{dst.x + (dst.width - line.width * unit) * AlignmentOnAxis(text->alignment, 0), top,
                              line.width * unit, line.height * unit};
                top += line.height * unit;
                Signature ls = sig;
                // The line's place is part of its signature, so a line pushed down by a new one
                // above it counts as changed although its text is the same.
                ls.Add(line.text).Add(at);
                for (const TextPiece& piece : line.pieces) ls.Add(piece.text).Add(piece.color).Add(piece.size);
                // Parts count from 1 for lines, while graphics that are not text use part 0. A
                // text without lines adds no entry, and its former lines then count as gone.
                looks.push_back({g, i + 1, ls.value, Intersect(Grown(at, margin), limit)});
            }
            continue;        } else if (auto* image = dynamic_cast<const Image*>(g)) {
            const auto& sprite = image->sprite.get();
            // Fill and aspect change the pixels without changing the bounds, so they have to be in
            // the signature.
            sig.Add(sprite.get()).Add(image->fillAmount()).Add(image->preserveAspect);
            if (sprite) sig.Add(sprite->rect).Add(sprite->texture.get());
        } else if (auto* raw = dynamic_cast<const RawImage*>(g)) {
            sig.Add(raw->texture.get()).Add(raw->uvRect);
        }
        // Cut to what the mask lets through, plus a pixel for the outward rounding of the clip, so
        // that a large graphic behind a small mask repaints only the part that can be seen.
        if (item.clipped) area = Intersect(area, Grown(vp.ToTarget(Intersect(item.clip, screen)), 1));
        looks.push_back({g, 0, sig.value, Grown(area, 1)});
    }
    return looks;
}

// Brings the kept picture up to date and copies it to the renderer's output. The new looks are
// compared with the last ones, the differing areas are joined into one rectangle, and only that
// rectangle is cleared and painted again. One rectangle keeps the painting simple, but two small
// changes in opposite corners repaint nearly everything.
void UiRenderer::DrawChanged(const Viewport& vp) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Remembered areas are in target pixels, so they can be compared only while the output size
    // and the viewport stay the same.
    const bool sameView = picture_ && w == pictureW_ && h == pictureH_ && vp.x == pictureViewport_.x &&
                          vp.y == pictureViewport_.y && vp.scale == pictureViewport_.scale &&
                          vp.screenWidth == pictureViewport_.screenWidth &&
                          vp.screenHeight == pictureViewport_.screenHeight;
    if (!sameView) {
        if (picture_) SDL_DestroyTexture(picture_);
        // Where render targets are not supported or the texture cannot be made, the frame is drawn
        // whole. The picture then stays null, so the next call comes through here and tries again.
        picture_ = SDL_RenderTargetSupported(renderer_)
                       ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h)
                       : nullptr;
        pictureW_ = w, pictureH_ = h, pictureViewport_ = vp;
        lastLooks_.clear();
        if (!picture_) {
            redrawn_ = static_cast<long>(w) * h;
            return Draw(vp);
        }
    }
    Collect();
    std::vector<Look> looks = Looks(vp);
    Rect changed{};
    // A new texture has undefined contents, so all of it must be painted.
    if (!sameView) {
        changed = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    } else {
        // Matched by who draws: a thing new, changed or out of its former order redraws its old and
        // new places; one gone, its old place. Things left unchanged keep their order, so wherever
        // nothing is redrawn the kept picture is still right.
        // The unchanged things kept in order are the longest run of them in their former order.
        std::unordered_map<const void*, std::unordered_map<size_t, size_t>> before;
        // Looks up former entries by owner and part; the view at index 0 is left out.
        for (size_t i = 1; i < lastLooks_.size(); ++i) before[lastLooks_[i].who].emplace(lastLooks_[i].part, i);
        auto find = [&](const Look& look) -> std::optional<size_t> {
            auto who = before.find(look.who);
            if (who == before.end()) return std::nullopt;
            auto part = who->second.find(look.part);
            if (part == who->second.end()) return std::nullopt;
            const size_t at = part->second;
            // A matched entry is taken out, so what is left in the map after the loop is exactly
            // what has gone from the screen.
            who->second.erase(part);
            return at;
        };
        std::vector<std::pair<size_t, size_t>> kept;  // (new index, former index) of unchanged things
        for (size_t i = 1; i < looks.size(); ++i) {
            const Look& now = looks[i];
            const std::optional<size_t> found = find(now);
            if (!found) {
                changed = Union(changed, now.area);
                continue;
            }
            const Look& was = lastLooks_[*found];
            const bool same = now.signature == was.signature && now.area.x == was.area.x &&
                              now.area.y == was.area.y && now.area.width == was.area.width &&
                              now.area.height == was.area.height;
            // A changed thing needs both places: the old one to remove its former pixels and the
            // new one to show it.
            if (same) kept.emplace_back(i, *found);
            else changed = Union(Union(changed, now.area), was.area);
        }
        for (const auto& [who, parts] : before)
            for (const auto& [part, i] : parts) changed = Union(changed, lastLooks_[i].area);
        // When A, B, C becomes C, A, B, the former indices read 3, 1, 2. The longest run is A, B,
        // so only C's area is repainted.
        for (size_t k : OutOfOrder(kept)) {
            changed = Union(changed, looks[kept[k].first].area);
            changed = Union(changed, lastLooks_[kept[k].second].area);
        }
        // A changed view (camera) redraws the screen.
        if (!looks.empty() && !lastLooks_.empty() && looks[0].signature != lastLooks_[0].signature)
            changed = vp.ToTarget(Rect{0, 0, vp.screenWidth, vp.screenHeight});
        // Areas may reach past the edges, as a line of text with its margin does, so the result is
        // cut to the target before pixels are counted and filled.
        changed = Intersect(changed, {0, 0, static_cast<float>(w), static_cast<float>(h)});
    }
    // The comparison above reads both lists, so the new looks replace the old ones only now.
    lastLooks_ = std::move(looks);
    redrawn_ = static_cast<long>(changed.width) * static_cast<long>(changed.height);
    // Painting goes into the kept picture until the target is set back to null below.
    SDL_SetRenderTarget(renderer_, picture_);
    if (changed.width > 0 && changed.height > 0) {
        SDL_Rect pixels{static_cast<int>(std::floor(changed.x)), static_cast<int>(std::floor(changed.y)),
                        static_cast<int>(std::ceil(changed.xMax()) - std::floor(changed.x)),
                        static_cast<int>(std::ceil(changed.yMax()) - std::floor(changed.y))};
        SDL_RenderSetClipRect(renderer_, &pixels);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        // Cleared to opaque black without blending; otherwise translucent things would be blended
        // over their own earlier pixels and grow denser with each repaint.
        SDL_RenderFillRect(renderer_, &pixels);
        const Rect limit{static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.w),
                         static_cast<float>(pixels.h)};
        // Paint sets a clip for each item and so replaces the one set above, which is why the
        // limit is passed along. It is the whole-pixel rectangle just cleared, so clearing and
        // painting cover the same pixels.
        Paint(vp, &limit);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    // Copied even when nothing changed, because SDL does not promise that the back buffer keeps
    // its contents after a present.
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

// Returns the uploaded texture for an image, creating it on first use, or null when there is no
// image, it has no pixels or SDL cannot make the texture. Callers then fill a plain rectangle
// instead. The returned texture stays owned by the cache.
SDL_Texture* UiRenderer::TextureOf(const std::shared_ptr<Texture2D>& texture, bool* opaque) {
    if (!texture || texture->pixels().empty()) return nullptr;
    Uploaded& up = textures_[texture.get()];
    // The address alone is not enough as a key: a new image may be allocated where a deleted one
    // was. The weak pointer tells them apart and does not keep the image alive.
    if (up.texture && up.source.lock() == texture) {
        if (opaque) *opaque = up.opaque;
        return up.texture;
    }
    if (up.texture) SDL_DestroyTexture(up.texture);
    up.source = texture;
    up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                   texture->height());
    if (up.texture) {
        const auto& px = texture->pixels();
        SDL_UpdateTexture(up.texture, nullptr, px.data(), texture->width() * 4);
        up.opaque = true;
        // Looks at each fourth byte, the alpha, and stops at the first that is not 255. One such
        // pixel makes the whole image need blending.
        for (size_t i = 3; i < px.size() && up.opaque; i += 4) up.opaque = px[i] == 255;
        ++uploaded_;
    }
    if (opaque) *opaque = up.opaque;
    // Textures of images that are gone are let go.
    if (textures_.size() > 64)
        std::erase_if(textures_, [](auto& entry) {
            if (!entry.second.source.expired()) return false;
            if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    return textures_[texture.get()].texture;
}

// Draws one world item as a skeleton, a sprite or a particle system, whichever pointer is set.
// Particles on a canvas have positions in screen points already, so they alone can be drawn
// without a main camera.
void UiRenderer::DrawWorld(const WorldItem& item, const Viewport& vp) {
    Camera* camera = Camera::main();
    if (!camera && !item.onCanvas) return;
    // A world rectangle (lower-left corner, size) as target pixels.
    auto toTarget = [&](Vector3 lowerLeft, Vector2 size) {
        // Two opposite corners are projected and put in order, so a negative size from a mirrored
        // object still gives a proper rectangle: x 5 with size -2 spans 3 to 5.
        Vector3 a = camera->WorldToScreenPoint(lowerLeft);
        Vector3 b = camera->WorldToScreenPoint(lowerLeft + Vector3{size.x, size.y, 0});
        return vp.ToTarget(Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    };
    if (SkeletonAnimation* sa = item.skeleton) {
        // Each slot's attachment that has a region, in slot order, tinted by slot and skeleton.
        const Vector3 pos = sa->transform().position(), scale = sa->transform().lossyScale();
        const Skeleton& skeleton = *sa->skeleton();
        for (const SkeletonSlot& slot : skeleton.slots()) {
            const SkeletonAttachment* a = slot.attachment.get();
            if (!a || !a->hasRegion || a->width <= 0 || a->height <= 0) continue;
            // Offsets are scaled before the position is added, and a negative scale swaps the
            // edges. With position 10, x 2, width 4 and scale -1, x0 is 8 and x1 is 4, hence the
            // min and abs below.
            const float x0 = pos.x + a->x * scale.x, x1 = pos.x + (a->x + a->width) * scale.x;
            const float y0 = pos.y + a->y * scale.y, y1 = pos.y + (a->y + a->height) * scale.y;
            // The three colours multiply channel by channel, alpha included: an attachment and a
            // slot of alpha 0.5 each give 0.25.
            const Color c{a->color.r * slot.color.r * skeleton.color.r, a->color.g * slot.color.g * skeleton.color.g,
                          a->color.b * slot.color.b * skeleton.color.b, a->color.a * slot.color.a * skeleton.color.a};
            if (c.a <= 0) continue;
            const Rect dst = toTarget({std::min(x0, x1), std::min(y0, y1), pos.z}, {std::abs(x1 - x0), std::abs(y1 - y0)});
            SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1.f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
            SDL_FRect f = ToSdl(dst);
            SDL_RenderFillRectF(renderer_, &f);
        }
        return;
    }
    if (SpriteRenderer* sr = item.sprite) {
        const Sprite& sprite = *sr->sprite;
        Vector3 scale = sr->transform().lossyScale();
        // The fallback also keeps the division below from dividing by zero. At 100 pixels per
        // unit, a sprite 200 pixels wide at scale 1 covers 2 world units.
        float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.f;
        Vector2 size{sprite.width() / ppu * scale.x, sprite.height() / ppu * scale.y};
        Vector3 pos = sr->transform().position();
        // The pivot is a fraction of the size: at position 5, a sprite 2 units wide with pivot 0.5
        // starts at 4.
        Rect dst = toTarget({pos.x - sprite.pivot.x * size.x, pos.y - sprite.pivot.y * size.y, pos.z}, size);
        Color c = sr->color;
        SDL_FRect f = ToSdl(dst);
        bool opaque = false;
        if (SDL_Texture* tex = TextureOf(sprite.texture, &opaque)) {
            // Blending can be left out only when both the image and the tint are opaque. Blend
            // mode and tint are stored on the cached texture, which others may share, so they are
            // set before each copy.
            SDL_SetTextureBlendMode(tex, opaque && c.a >= 1.f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
            SDL_SetTextureAlphaMod(tex, Byte(c.a));
            int th = sprite.texture->height();
            // Sprite rectangles count up from the image's bottom while SDL counts rows from the
            // top. In an image 64 high, a sprite at y 0 with height 16 starts at row 48.
            SDL_Rect src{static_cast<int>(sprite.rect.x), static_cast<int>(static_cast<float>(th) - sprite.rect.yMax()),
                         static_cast<int>(sprite.rect.width), static_cast<int>(sprite.rect.height)};
            SDL_RenderCopyF(renderer_, tex, &src, &f);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, c.a >= 1.f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
            SDL_RenderFillRectF(renderer_, &f);
        }
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const auto& p : item.particles->particles()) {
        // Particles fade out evenly over their life: at age 1 of 4 the alpha is 0.75, or 191 as a
        // byte. Without a positive lifetime they stay fully opaque, and the division is avoided.
        float life = p.lifetime > 0 ? std::clamp(1.f - p.age / p.lifetime, 0.f, 1.f) : 1.f;
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, Byte(life));
        Rect dst;
        // On a canvas the size is fixed in screen points; in the world it is fixed in world units
        // and so follows the camera's zoom.
        if (item.onCanvas) {
            float half = kParticlePixels / 2;
            dst = vp.ToTarget(Rect{p.position.x - half, p.position.y - half, kParticlePixels, kParticlePixels});
        } else {
            float half = kParticleUnits / 2;
            dst = toTarget({p.position.x - half, p.position.y - half, p.position.z}, {kParticleUnits, kParticleUnits});
        }
        SDL_FRect f = ToSdl(dst);
        SDL_RenderFillRectF(renderer_, &f);
    }
}

// Draws one graphic as text, image or raw image; another kind of graphic draws nothing. The clip
// is already set by Paint, so nothing here checks the item's clip.
void UiRenderer::DrawItem(const Item& item, const Viewport& vp) {
    Graphic* g = item.graphic;
    float alpha = g->VisibleAlpha();
    if (alpha <= 0.f) return;
    Color c = g->color;
    Uint8 r = Byte(c.r), gr = Byte(c.g), b = Byte(c.b), a = Byte(alpha);
    Rect dst = vp.ToTarget(item.world);

    // Blending costs a read of every pixel: opaque drawing writes instead.
    // Screen rotation is counter-clockwise with y up; the target's is clockwise with y down. A
    // rotated area turns about the item's centre.
    const double turn = -item.angle;
    // The pivot is the centre of the whole item, not of the area being drawn, so a partly filled
    // image turns together with its frame.
    const SDL_FPoint pivot{dst.x + dst.width / 2, dst.y + dst.height / 2};
    auto fill = [&](const Rect& area) {
        SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, r, gr, b, a);
        SDL_FRect f = ToSdl(area);
        if (turn == 0) {
            SDL_RenderFillRectF(renderer_, &f);
            return;
        }
        // SDL's rectangle fill cannot turn, so the corners are rotated about the pivot and drawn
        // as two triangles. At a turn of 90 the offset (10, 0) becomes (0, 10), which is clockwise
        // with y pointing down.
        const float cs = static_cast<float>(std::cos(turn * M_PI / 180)), sn = static_cast<float>(std::sin(turn * M_PI / 180));
        SDL_Vertex v[4];
        const SDL_FPoint corners[4] = {{f.x, f.y}, {f.x + f.w, f.y}, {f.x + f.w, f.y + f.h}, {f.x, f.y + f.h}};
        for (int i = 0; i < 4; ++i) {
            const float dx = corners[i].x - pivot.x, dy = corners[i].y - pivot.y;
            v[i] = {{pivot.x + dx * cs - dy * sn, pivot.y + dx * sn + dy * cs}, {r, gr, b, a}, {0, 0}};
        }
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
    };
    auto copy = [&](SDL_Texture* tex, bool opaque, const SDL_Rect* src, const Rect& area) {
        SDL_SetTextureBlendMode(tex, opaque && a == 255 && turn == 0 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(tex, r, gr, b);
        SDL_SetTextureAlphaMod(tex, a);
        SDL_FRect f = ToSdl(area);
        if (turn == 0) {
            SDL_RenderCopyF(renderer_, tex, src, &f);
            return;
        }
        // SDL takes the centre of rotation relative to the destination's upper-left corner: a
        // pivot at 50 in an area starting at 30 is 20.
        const SDL_FPoint center{pivot.x - f.x, pivot.y - f.y};
        SDL_RenderCopyExF(renderer_, tex, src, &f, turn, &center, SDL_FLIP_NONE);
    };

    if (auto* text = dynamic_cast<Text*>(g)) {
        RectTransform* rt = text->rectTransform();
        if (!rt) return;
        Rect local = rt->rect();
        // The drawn width over the layout width includes whatever scale the canvas or camera
        // applied. A text 200 wide drawn 100 wide gives 0.5, and at a viewport scale of 2 a font
        // size of 24 stays 24 pixels. A rectangle without width uses the transform's own scale.
        float unit = local.width > 0 ? item.world.width / local.width : rt->lossyScale().x;
        float toTarget = unit * vp.scale;
        int pixelSize = static_cast<int>(std::lround(text->fontSize * toTarget));
        if (pixelSize < 1) return;
        const TextBlock& block = text->Layout();
        float ax = AlignmentOnAxis(text->alignment, 0), ay = AlignmentOnAxis(text->alignment, 1);
        // The alignment factor shares out the spare height: 100 pixels of room, a block of 40 and
        // a factor of 0.5 start the text 30 pixels down.
        float top = dst.y + (dst.height - block.height * toTarget) * ay;
        // Rich-text pieces carry their own colour and size; the graphic's alpha scales theirs.
        const float alphaScale = c.a > 0.f ? alpha / c.a : 0.f;
        for (const TextLine& line : block.lines) {
            float left = dst.x + (dst.width - line.width * toTarget) * ax;
            // The largest piece sets the ascender, so pieces of different sizes stand on one
            // baseline and the tallest has its room. The baseline is rounded to a whole pixel.
            int linePixels = pixelSize;
            for (const TextPiece& piece : line.pieces)
                linePixels = std::max(linePixels, static_cast<int>(std::lround(piece.size * toTarget)));
            const float baseline = std::round(top + glyphs_.Ascender(linePixels));
            if (line.pieces.empty()) {
                glyphs_.DrawLine(line.text, pixelSize, left, baseline, r, gr, b, a);
            } else {
                for (const TextPiece& piece : line.pieces) {
                    const int size = static_cast<int>(std::lround(piece.size * toTarget));
                    const Color& pc = piece.color;
                    // With a graphic's colour alpha of 0.8 and a visible alpha of 0.4 the scale is
                    // 0.5, so a piece of alpha 0.5 is drawn at 0.25.
                    if (size >= 1)
                        glyphs_.DrawLine(piece.text, size, left, baseline, Byte(pc.r), Byte(pc.g), Byte(pc.b),
                                         Byte(std::min(1.f, pc.a * alphaScale)));
                    // Advances even when the piece was too small to draw, so the pieces after it
                    // keep their places.
                    left += piece.width * toTarget;
                }
            }
            top += line.height * toTarget;
        }
        return;
    }
    if (auto* image = dynamic_cast<Image*>(g)) {
        Rect area = dst;
        const auto& sprite = image->sprite.get();
        // The left edge stays put and the right one moves in: 100 pixels at a fill of 0.25 leave
        // the leftmost 25.
        if (image->fillAmount() < 1.f) area.width *= image->fillAmount();
        bool opaque = false;
        SDL_Texture* tex = sprite ? TextureOf(sprite->texture, &opaque) : nullptr;
        if (sprite && image->preserveAspect && sprite->width() > 0 && sprite->height() > 0) {
            // The smaller of the two scales fits the sprite wholly inside. A 20 by 20 sprite in a
            // 100 by 50 area is scaled by 2.5 to 50 by 50 and moved 25 to the right to centre it.
            float s = std::min(area.width / sprite->width(), area.height / sprite->height());
            Rect fitted{0, 0, sprite->width() * s, sprite->height() * s};
            fitted.x = area.x + (area.width - fitted.width) / 2;
            fitted.y = area.y + (area.height - fitted.height) / 2;
            area = fitted;
        }
        // An image without a usable texture shows as a plain rectangle in its colour.
        if (!tex) return fill(area);
        int th = sprite->texture->height();
        Rect sr = sprite->rect;
        SDL_Rect src{static_cast<int>(sr.x), static_cast<int>(static_cast<float>(th) - sr.yMax()),
                     static_cast<int>(sr.width), static_cast<int>(sr.height)};
        // The source is cut by the same share as the area, so a partly filled image is cropped and
        // not squeezed.
        if (image->fillAmount() < 1.f) src.w = static_cast<int>(std::lround(static_cast<float>(src.w) * image->fillAmount()));
        return copy(tex, opaque, &src, area);
    }
    if (auto* raw = dynamic_cast<RawImage*>(g)) {
        bool opaque = false;
        SDL_Texture* tex = TextureOf(raw->texture, &opaque);
        if (!tex) return fill(dst);
        float tw = static_cast<float>(raw->texture->width()), th = static_cast<float>(raw->texture->height());
        const Rect& uv = raw->uvRect;
        // The uv rectangle holds fractions of the image with v pointing up, so the upper edge
        // gives the first row. For v 0.5 with height 0.5 in an image 64 high, the source starts at
        // row 0 and is 32 rows tall, the upper half.
        SDL_Rect src{static_cast<int>(uv.x * tw), static_cast<int>((1.f - uv.yMax()) * th),
                     static_cast<int>(uv.width * tw), static_cast<int>(uv.height * th)};
        return copy(tex, opaque, &src, dst);
    }
}

}  // namespace engine
