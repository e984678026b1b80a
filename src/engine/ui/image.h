#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace busline {

/// A picture for an `Image`. Any thread may make one.
struct Sprite {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    /// Pixels of the left, bottom, right and top edges that keep their size (a unit each) while the middle stretches.
    Vec4 border{0};
    bool isOpaque = false;
    mutable TexturePtr silhouette;

    /// The texture in plain white, for outlines. Main thread only.
    const TexturePtr& Silhouette() const;
    Vec2 Size() const { return Vec2{texture->Size()} * uv.Size(); }
};

using SpritePtr = std::shared_ptr<const Sprite>;

/// Also for a camera's texture or a download. No texture gives no sprite.
SpritePtr MakeSprite(TexturePtr texture, Vec4 border = Vec4{0});
SpritePtr MakeSprite(Bitmap bitmap, Vec4 border = Vec4{0});
/// For a large picture that may wait long to be shown: it is painted again when it is drawn, and it holds no pixels
/// until then nor once they are on the graphics card.
SpritePtr MakeSprite(const Bitmap& bitmap, Repaint repaint);
/// The same for a picture that is shown at once: it keeps this painting until the graphics card has it.
SpritePtr MakeSpriteShownSoon(Bitmap bitmap, Repaint repaint);

/// How an image gives way as its `fillAmount` falls.
enum class Fill { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// A sprite or, without one, a plain shape with smooth edges. Its fields may change at any time.
class Image : public Graphic {
public:
    SpritePtr sprite;
    bool preserveAspect = false;
    float cornerRadius = 0;  ///< Rounds a sprite too.

    float fillAmount = 1;
    Fill fill = Fill::LeftToRight;
    float fillStartAngle = 0;  ///< Where a radial fill begins, in degrees clockwise from the top.

    Color bottomTint = kWhite;  ///< Multiplies the colour toward the bottom edge.
    /// The border and the shadow have their own colours, which `color` leaves alone.
    float borderWidth = 0;
    Color borderColor = kWhite;
    float shadowSize = 0;
    Color shadowColor = Grey(0, 0.35f);

    /// Nothing shows through any of its rectangle.
    bool IsOpaque() const;

private:
    void Paint(GraphicPainter& painter) override;
    void PaintOutline(GraphicPainter& painter, Color outlineColor, Vec2 distance) override;
    Rect PictureRect(const GraphicPainter& painter) const;
    void FillBody(UiMesh& mesh, Rect rect, float pixel, bool hasHardEdge) const;
};

}  // namespace busline
