#include "engine/window/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Sprite.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParts.h"

namespace engine {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

SDL_FRect ToSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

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
    const float w = std::hypot(c[3].x - c[0].x, c[3].y - c[0].y);
    const float h = std::hypot(c[1].x - c[0].x, c[1].y - c[0].y);
    const float cx = (c[0].x + c[2].x) / 2, cy = (c[0].y + c[2].y) / 2;
    return {cx - w / 2, cy - h / 2, w, h};
}

}  // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer) : renderer_(renderer), glyphs_(renderer) {}

UiRenderer::~UiRenderer() {
    for (auto& [key, up] : textures_)
        if (up.texture) SDL_DestroyTexture(up.texture);
}

void UiRenderer::Gather(GameObject& go, Context ctx, int& depth) {
    if (!go.activeSelf() || go.isDestroying()) return;
    const UiNode& node = UiParts::Of(go);
    if (!node.rect)
        if (auto* sr = go.GetComponent<SpriteRenderer>(); sr && sr->enabled() && sr->sprite)
            world_.push_back({Canvas::SortingLayerIndex(sr->sortingLayerName), sr->sortingOrder, depth++, sr, nullptr,
                              false});
    if (auto* ps = go.GetComponent<ParticleSystem>(); ps && ps->enabled() && ps->particleCount() > 0)
        world_.push_back({ctx.canvas ? 1000 : 0, ctx.canvas ? ctx.order : 0, depth++, nullptr, ps, ctx.canvas});
    for (auto& part : node.parts) {
        Canvas* canvas = part.canvas;
        if (!canvas) continue;
        if (!canvas->enabled()) return;
        // A world-space canvas's rectangles are in world units, seen through the main camera.
        if (canvas->rootCanvas().renderMode == RenderMode::WorldSpace) {
            ctx.world = Camera::main();
            if (!ctx.world) return;
        }
        const Canvas& sorting = canvas->sortingCanvas();
        ctx.canvas = true;
        ctx.layer = sorting.sortingLayerIndex();
        ctx.order = sorting.sortingOrder;
        break;
    }
    if (ctx.canvas && node.rect) {
        auto corners = node.rect->GetWorldCorners();
        if (ctx.world)
            for (auto& c : corners) c = ctx.world->WorldToScreenPoint(c);
        const Rect world = Bounds(corners);
        const float angle = std::remainder(node.rect->worldRotationZ(), 360.f);
        const Rect drawn = angle == 0.f ? world : Unrotated(corners);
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
            if (!g || !g->enabled()) continue;
            int d = depth++;
            if (hideOwn) continue;
            items_.push_back({ctx.layer, ctx.order, d, g, drawn, ctx.clip, ctx.clipped, angle});
        }
        if (clips) {
            ctx.clip = ctx.clipped ? Intersect(ctx.clip, world) : world;
            ctx.clipped = true;
        }
    }
    for (size_t i = 0; i < go.children().size(); ++i) Gather(*go.children()[i], ctx, depth);
}

void UiRenderer::Draw(const Viewport& vp) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    items_.clear();
    world_.clear();
    Engine* e = Engine::Current();
    if (!e) return;
    int depth = 0;
    for (Scene* s : e->loadedScenes())
        for (size_t i = 0; i < s->rootObjects().size(); ++i) Gather(*s->rootObjects()[i], {}, depth);
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth < b.depth;
    });
    Rect screen{0, 0, vp.screenWidth, vp.screenHeight};
    std::stable_sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth < b.depth;
    });
    for (const WorldItem& item : world_)
        if (!item.onCanvas) DrawWorld(item, vp);
    for (const Item& item : items_) {
        Rect clip = item.clipped ? Intersect(item.clip, screen) : screen;
        Rect target = vp.ToTarget(clip);
        SDL_Rect pixels{static_cast<int>(std::floor(target.x)), static_cast<int>(std::floor(target.y)),
                        static_cast<int>(std::ceil(target.x + target.width) - std::floor(target.x)),
                        static_cast<int>(std::ceil(target.y + target.height) - std::floor(target.y))};
        if (pixels.w <= 0 || pixels.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, &pixels);
        DrawItem(item, vp);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // A UI effect's particles fly over the UI.
    for (const WorldItem& item : world_)
        if (item.onCanvas) DrawWorld(item, vp);
}

SDL_Texture* UiRenderer::TextureOf(const std::shared_ptr<Texture2D>& texture, bool* opaque) {
    if (!texture || texture->pixels().empty()) return nullptr;
    Uploaded& up = textures_[texture.get()];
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

void UiRenderer::DrawWorld(const WorldItem& item, const Viewport& vp) {
    Camera* camera = Camera::main();
    if (!camera && !item.onCanvas) return;
    // A world rectangle (lower-left corner, size) as target pixels.
    auto toTarget = [&](Vector3 lowerLeft, Vector2 size) {
        Vector3 a = camera->WorldToScreenPoint(lowerLeft);
        Vector3 b = camera->WorldToScreenPoint(lowerLeft + Vector3{size.x, size.y, 0});
        return vp.ToTarget(Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    };
    if (SpriteRenderer* sr = item.sprite) {
        const Sprite& sprite = *sr->sprite;
        Vector3 scale = sr->transform().lossyScale();
        float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100.f;
        Vector2 size{sprite.width() / ppu * scale.x, sprite.height() / ppu * scale.y};
        Vector3 pos = sr->transform().position();
        Rect dst = toTarget({pos.x - sprite.pivot.x * size.x, pos.y - sprite.pivot.y * size.y, pos.z}, size);
        Color c = sr->color;
        SDL_FRect f = ToSdl(dst);
        bool opaque = false;
        if (SDL_Texture* tex = TextureOf(sprite.texture, &opaque)) {
            SDL_SetTextureBlendMode(tex, opaque && c.a >= 1.f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(tex, Byte(c.r), Byte(c.g), Byte(c.b));
            SDL_SetTextureAlphaMod(tex, Byte(c.a));
            int th = sprite.texture->height();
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
        float life = p.lifetime > 0 ? std::clamp(1.f - p.age / p.lifetime, 0.f, 1.f) : 1.f;
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, Byte(life));
        Rect dst;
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
    const SDL_FPoint pivot{dst.x + dst.width / 2, dst.y + dst.height / 2};
    auto fill = [&](const Rect& area) {
        SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, r, gr, b, a);
        SDL_FRect f = ToSdl(area);
        if (turn == 0) {
            SDL_RenderFillRectF(renderer_, &f);
            return;
        }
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
        const SDL_FPoint center{pivot.x - f.x, pivot.y - f.y};
        SDL_RenderCopyExF(renderer_, tex, src, &f, turn, &center, SDL_FLIP_NONE);
    };

    if (auto* text = dynamic_cast<Text*>(g)) {
        RectTransform* rt = text->rectTransform();
        if (!rt) return;
        Rect local = rt->rect();
        float unit = local.width > 0 ? item.world.width / local.width : rt->lossyScale().x;
        float toTarget = unit * vp.scale;
        int pixelSize = static_cast<int>(std::lround(text->fontSize * toTarget));
        if (pixelSize < 1) return;
        const TextBlock& block = text->Layout();
        float ax = AlignmentOnAxis(text->alignment, 0), ay = AlignmentOnAxis(text->alignment, 1);
        float top = dst.y + (dst.height - block.height * toTarget) * ay;
        // Rich-text pieces carry their own colour and size; the graphic's alpha scales theirs.
        const float alphaScale = c.a > 0.f ? alpha / c.a : 0.f;
        for (const TextLine& line : block.lines) {
            float left = dst.x + (dst.width - line.width * toTarget) * ax;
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
                    if (size >= 1)
                        glyphs_.DrawLine(piece.text, size, left, baseline, Byte(pc.r), Byte(pc.g), Byte(pc.b),
                                         Byte(std::min(1.f, pc.a * alphaScale)));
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
        if (image->fillAmount() < 1.f) area.width *= image->fillAmount();
        bool opaque = false;
        SDL_Texture* tex = sprite ? TextureOf(sprite->texture, &opaque) : nullptr;
        if (sprite && image->preserveAspect && sprite->width() > 0 && sprite->height() > 0) {
            float s = std::min(area.width / sprite->width(), area.height / sprite->height());
            Rect fitted{0, 0, sprite->width() * s, sprite->height() * s};
            fitted.x = area.x + (area.width - fitted.width) / 2;
            fitted.y = area.y + (area.height - fitted.height) / 2;
            area = fitted;
        }
        if (!tex) return fill(area);
        int th = sprite->texture->height();
        Rect sr = sprite->rect;
        SDL_Rect src{static_cast<int>(sr.x), static_cast<int>(static_cast<float>(th) - sr.yMax()),
                     static_cast<int>(sr.width), static_cast<int>(sr.height)};
        if (image->fillAmount() < 1.f) src.w = static_cast<int>(std::lround(static_cast<float>(src.w) * image->fillAmount()));
        return copy(tex, opaque, &src, area);
    }
    if (auto* raw = dynamic_cast<RawImage*>(g)) {
        bool opaque = false;
        SDL_Texture* tex = TextureOf(raw->texture, &opaque);
        if (!tex) return fill(dst);
        float tw = static_cast<float>(raw->texture->width()), th = static_cast<float>(raw->texture->height());
        const Rect& uv = raw->uvRect;
        SDL_Rect src{static_cast<int>(uv.x * tw), static_cast<int>((1.f - uv.yMax()) * th),
                     static_cast<int>(uv.width * tw), static_cast<int>(uv.height * th)};
        return copy(tex, opaque, &src, dst);
    }
}

}  // namespace engine
