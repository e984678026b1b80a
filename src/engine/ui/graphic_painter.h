#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/graphic.h"

namespace busline {

/// Turns canvases into the overlay's triangles. While a graphic paints, it stands for that graphic's place, mask and
/// fade.
class GraphicPainter {
public:
    explicit GraphicPainter(Overlay& overlay) : overlay(overlay) {}

    void PaintCanvas(const Canvas& canvas);

    void Add(const UiMesh& mesh, Color color, Vec2 offset = {0, 0});
    /// Four copies, shifted toward the corners.
    void AddAround(const UiMesh& mesh, Color color, Vec2 distance);
    /// Its positions are pixels already.
    void AddOnScreen(const UiMesh& mesh, Color color);
    /// An empty mesh to build in, until the next call.
    UiMesh& Scratch();
    /// Says that the graphic is about to fill this rectangle with solid colour. If that is the whole screen, nothing
    /// under it is drawn.
    void Occlude(Rect rect);

    Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    float PixelsPerUnit() const { return std::max(Length(xAxis), Length(yAxis)); }
    /// Nothing within `reach` of the rectangle would be seen, as for most of a long list.
    bool IsOutOfSight(Rect rect, float reach) const;
    /// Neither turned nor mirrored.
    bool IsUpright() const;
    /// Upright and at the canvas's own scale, so worth fitting to the pixels.
    bool IsAtRest() const;
    /// With its edges on whole pixels.
    Rect Snapped(Rect rect) const;

private:
    /// What an object hands down to its children.
    struct Inherited {
        Color tint = kWhite;
        float scale = 1;  ///< Of pixels, by the controls that are pressed.
        Vec2 shift{0};
        std::optional<OverlayClip> clip;
    };

    void PaintTree(const SceneObject& object, Inherited inherited);
    void PaintGraphic(Graphic& graphic, const Inherited& inherited);
    bool IsOutOfSight(Rect pixels) const;
    void Append(const UiMesh& mesh, Color color, const auto& toPixel);
    /// Whether the triangles from `firstVertex` on can be drawn with the last batch; if so, it is made ready for them.
    bool JoinsLastBatch(const TexturePtr& texture, const std::optional<OverlayClip>& clip, uint32_t firstVertex);

    Overlay& overlay;
    UiMesh scratch;
    Inherited current;
    Vec2 origin{0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
};

}  // namespace busline
