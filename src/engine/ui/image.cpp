/*
 * Makes sprites from textures and bitmaps, and draws an image as up to three layers: shadow, body
 * and border. Painting first settles one rectangle, fitted to the sprite's shape and sometimes to
 * the pixels, and builds the layers from it so that they line up. Each layer is built in the
 * painter's scratch mesh and must be added before the next asks for that mesh. Linear fills shrink
 * the rectangle beforehand, while radial ones cut the finished body and border.
 */
#include "engine/ui/image.h"

#include "engine/ui/graphic_painter.h"
#include "engine/ui/shapes.h"

namespace busline {
namespace {

constexpr float kThinLine = 3;  ///< Pixels.

bool IsRadial(Fill fill) { return fill == Fill::Clockwise || fill == Fill::CounterClockwise; }

// The side that gives way moves in; a radial fill gets the rectangle back whole. For 200 units
// filled from left to right by 0.25, 150 are missing and max.x drops by that much.
Rect FilledPart(Rect rect, Fill fill, float amount) {
    const Vec2 missing = rect.Size() * (1 - Clamp01(amount));
    if (fill == Fill::LeftToRight) rect.max.x -= missing.x;
    if (fill == Fill::RightToLeft) rect.min.x += missing.x;
    if (fill == Fill::BottomToTop) rect.max.y -= missing.y;
    if (fill == Fill::TopToBottom) rect.min.y += missing.y;
    return rect;
}

void CutToSweep(UiMesh& mesh, const Image& image, Vec2 center) {
    if (image.fillAmount >= 1 || !IsRadial(image.fill)) return;
    const float sweep = 360 * image.fillAmount;
    // A counterclockwise sector ends at the start angle, so it begins one sweep earlier: an amount
    // of 0.25 from 0 covers -90 to 0 degrees.
    KeepSector(mesh, center, image.fillStartAngle - (image.fill == Fill::Clockwise ? 0 : sweep), sweep);
}

}  // namespace

SpritePtr MakeSprite(TexturePtr texture, Vec4 border) {
    return texture ? std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .border = border}) : nullptr;
}

namespace {

bool IsOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.Pixels(), [](Color32 pixel) { return pixel.a == 255; });
}

}  // namespace

SpritePtr MakeSprite(Bitmap bitmap, Vec4 border) {
    // Read before the pixels are moved into the texture.
    const bool isOpaque = IsOpaque(bitmap);
    const TexturePtr texture = MakeTexture(std::move(bitmap), {.wrap = Wrap::Clamp});
    return std::make_shared<Sprite>(Sprite{.texture = texture, .border = border, .isOpaque = isOpaque});
}

SpritePtr MakeSprite(const Bitmap& bitmap, Repaint repaint) {
    const TexturePtr texture =
        MakeTexture({bitmap.Width(), bitmap.Height()}, {.wrap = Wrap::Clamp}, std::move(repaint));
    return std::make_shared<Sprite>(Sprite{.texture = texture, .isOpaque = IsOpaque(bitmap)});
}

SpritePtr MakeSpriteShownSoon(Bitmap bitmap, Repaint repaint) {
    const bool isOpaque = IsOpaque(bitmap);
    const TexturePtr texture = MakePaintedTexture(std::move(bitmap), {.wrap = Wrap::Clamp}, std::move(repaint));
    return std::make_shared<Sprite>(Sprite{.texture = texture, .isOpaque = isOpaque});
}

Rect Image::PictureRect(const GraphicPainter& painter) const {
    Rect rect = Transform().LocalRect();
    const Vec2 size = rect.Size();
    if (size.x <= 0 || size.y <= 0) return rect;
    if (sprite && preserveAspect) {
        // The bound of 1 keeps an empty sprite from dividing by zero. A 50 by 50 sprite in 200 by
        // 100 units gives scales of 4 and 2; the smaller wins, so it is drawn 100 by 100 in the
        // middle.
        const Vec2 scale = size / glm::max(sprite->Size(), 1.0f);
        const Vec2 half = sprite->Size() * std::min(scale.x, scale.y) / 2.0f;
        rect = {rect.Center() - half, rect.Center() + half};
    }
    // Lines must lie on pixels to be even; anything else is left free to move smoothly.
    const bool hasLines = borderWidth > 0 || std::min(size.x, size.y) * painter.PixelsPerUnit() < kThinLine;
    return hasLines ? painter.Snapped(rect) : rect;
}

bool Image::IsOpaque() const {
    return (!sprite || sprite->isOpaque) && color.a >= 1 && bottomTint.a >= 1 && cornerRadius <= 0 && fillAmount >= 1;
}

void Image::FillBody(UiMesh& mesh, Rect rect, float pixel, bool hasHardEdge) const {
    const Rect part = FilledPart(rect, fill, fillAmount);
    const bool isSliced = sprite && sprite->border != Vec4{0};
    if (isSliced) {
        AddSliced(mesh, part, sprite->border, sprite->uv, Vec2{sprite->texture->Size()});
    } else if (hasHardEdge) {
        mesh.AddRect(part);
    } else {
        RoundedRect{part, cornerRadius, pixel}.AddSolid(mesh);
    }
    if (sprite) mesh.texture = sprite->texture;
    for (UiVertex& vertex : mesh.vertices) {
        // Measured over the whole rectangle, not the filled part, so that a falling amount
        // uncovers less of an unsliced picture instead of squeezing it. Both callers turn away
        // empty rectangles, which would divide by zero here.
        const Vec2 fraction = (vertex.position - rect.min) / rect.Size();
        vertex.color = vertex.color * Lerp(bottomTint, kWhite, fraction.y);
        if (sprite && !isSliced) vertex.uv = sprite->uv.min + sprite->uv.Size() * fraction;
    }
    CutToSweep(mesh, *this, rect.Center());
}

void Image::Paint(GraphicPainter& painter) {
    const Rect rect = PictureRect(painter);
    // The negated comparison also turns away a fill amount that is NaN.
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || !(fillAmount > 0) || painter.IsOutOfSight(rect, 2 * shadowSize))
        return;
    const RoundedRect shape{FilledPart(rect, fill, fillAmount), cornerRadius, 1 / painter.PixelsPerUnit()};
    if (IsOpaque()) painter.Occlude(rect);

    if (shadowSize > 0) {
        UiMesh& shadow = painter.Scratch();
        shape.AddShadow(shadow, shadowSize);
        painter.Add(shadow, shadowColor);
    }
    if (color.a > 0) {
        UiMesh& body = painter.Scratch();
        FillBody(body, rect, shape.pixel, cornerRadius <= 0 && (sprite || painter.IsUpright()));
        painter.Add(body, color);
    }
    if (borderWidth > 0) {
        UiMesh& border = painter.Scratch();
        // The ring lies inside the edge and is whole pixels wide: at 2 pixels a unit, a width of
        // 1.3 is 2.6 pixels, rounded to 3, so 1.5 units.
        shape.AddRing(border, -std::round(borderWidth / shape.pixel) * shape.pixel, 0, kWhite);
        CutToSweep(border, *this, rect.Center());
        painter.Add(border, borderColor);
    }
}

void Image::PaintOutline(GraphicPainter& painter, Color outlineColor, Vec2 distance) {
    const RoundedRect shape{PictureRect(painter), cornerRadius, 1 / painter.PixelsPerUnit()};
    if (shape.rect.Size().x <= 0 || shape.rect.Size().y <= 0) return;
    UiMesh& mesh = painter.Scratch();
    if (sprite && cornerRadius <= 0) {
        FillBody(mesh, shape.rect, shape.pixel, true);
        // Must follow `FillBody`, which sets the sprite's own texture.
        mesh.texture = sprite->Silhouette();
        painter.AddAround(mesh, outlineColor, distance);
    } else {
        shape.AddRing(mesh, -shape.pixel, std::max(std::abs(distance.x), std::abs(distance.y)), kWhite);
        painter.Add(mesh, outlineColor);
    }
}

// Built on first use from the alpha channel and kept in a mutable field, as sprites are shared as
// const.
const TexturePtr& Sprite::Silhouette() const {
    if (!silhouette) {
        Bitmap pixels = texture->Pixels();
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) pixels.At(x, y) = {.a = pixels.At(x, y).a};
        }
        silhouette = MakeTexture(std::move(pixels), texture->Options());
    }
    return silhouette;
}

}  // namespace busline
