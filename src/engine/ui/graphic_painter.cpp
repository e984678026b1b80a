/*
 * Walks the tree of a canvas and gathers its graphics into one overlay of vertices, indices and
 * batches in screen pixels. `PaintTree` passes tint, scale, shift and clip down by value, so
 * siblings do not affect each other. `PaintGraphic` stores them with the graphic's axes as the
 * current state, which the calls made from `Graphic::Paint` rely on. Those end in `Append`, which
 * drops what cannot be seen and merges with the last batch where it can.
 */
#include "engine/ui/graphic_painter.h"

#include "engine/device/screen.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"

namespace busline {
namespace {

// Half a step of an 8-bit channel; less than this rounds to nothing.
constexpr float kInvisible = 0.5f / 255;
constexpr float kTolerance = 1e-3f;

Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
bool IsEmpty(const Rect& rect) { return rect.min.x >= rect.max.x || rect.min.y >= rect.max.y; }

/// The overlay clips to one shape, so of two masks only one keeps its corners.
OverlayClip Narrowed(const std::optional<OverlayClip>& outer, Rect rect, float radius) {
    const Rect both = outer ? Overlap(outer->rect, rect) : rect;
    // The new mask takes nothing away, so the outer one stays with its corners. Otherwise the
    // overlap gets the new mask's radius, at most half its shorter side.
    if (outer && both == outer->rect) return *outer;
    return {both, std::min({radius, both.Size().x / 2, both.Size().y / 2})};
}

/// Whether anything inside `bounds` lies where the clip would cut or fade it: whole pixels of room are left, as the
/// scissor rounds its edges.
bool Cuts(const std::optional<OverlayClip>& clip, Rect bounds) {
    if (!clip) return false;
    const float radius = std::min({clip->cornerRadius, clip->rect.Size().x / 2, clip->rect.Size().y / 2});
    // Below half a pixel of radius, the fade of the corners reaches all of the inside.
    if (radius > 0 && radius < 0.5f) return true;
    const auto holds = [&](Vec2 inset) {
        return glm::all(glm::greaterThanEqual(bounds.min, clip->rect.min + inset)) &&
               glm::all(glm::lessThanEqual(bounds.max, clip->rect.max - inset));
    };
    // Without its corners, a rounded rectangle is a tall and a wide bar, and lying within either
    // is enough. In a clip of 0 to 100 with radius 10, a box from (2, 12) to (98, 88) is in the
    // wide one, while (2, 2) to (98, 98) is in neither.
    return !holds({1, radius + 1}) && !holds({radius + 1, 1});
}

}  // namespace

void GraphicPainter::PaintCanvas(const Canvas& canvas) {
    const SceneObject* parent = canvas.Owner().Parent();
    // The walk starts at the canvas, so the groups above it have to be counted here.
    PaintTree(canvas.Owner(), {.tint = Grey(1, parent ? GroupAlpha(*parent) : 1)});
}

void GraphicPainter::PaintTree(const SceneObject& object, Inherited inherited) {
    if (const auto* group = EnabledOn<CanvasGroup>(object)) inherited.tint.a *= Clamp01(group->alpha);
    if (const auto* control = EnabledOn<Control>(object)) {
        const float scale = control->ReactionScale();
        inherited.tint = inherited.tint * control->ReactionTint();
        // Keeps the centre in place and needs the scale from before the next line. With a centre
        // at 100 and a scale of 0.96 the shift is 4: 100 stays at 100, and 50 moves to 52.
        inherited.shift += control->Transform().ScreenRect().Center() * (inherited.scale * (1 - scale));
        inherited.scale *= scale;
    }
    if (inherited.tint.a < kInvisible) return;

    // Painted before the mask is applied, so a mask clips its descendants but not its own graphic.
    if (auto* graphic = EnabledOn<Graphic>(object)) PaintGraphic(*graphic, inherited);
    if (const auto* mask = EnabledOn<Mask>(object)) {
        const Rect rect = mask->Transform().ScreenRect();
        inherited.clip =
            Narrowed(inherited.clip,
                     {rect.min * inherited.scale + inherited.shift, rect.max * inherited.scale + inherited.shift},
                     mask->cornerRadius * object.WorldScale().x);
        if (IsEmpty(inherited.clip->rect)) return;
    }
    for (const SceneObject* child : object.Children()) {
        if (IsShownWithParent(*child)) PaintTree(*child, inherited);
    }
}

void GraphicPainter::PaintGraphic(Graphic& graphic, const Inherited& inherited) {
    const Mat4& world = graphic.Owner().WorldMatrix();
    current = inherited;
    origin = Vec2{world[3]} * inherited.scale + inherited.shift;
    xAxis = Vec2{world[0]} * inherited.scale;
    yAxis = Vec2{world[1]} * inherited.scale;
    // An axis shrunk to nothing leaves no area to draw, and `Snapped` divides by the axis length.
    if (Length(xAxis) < kTolerance || Length(yAxis) < kTolerance) return;

    // The rim goes first, so that the graphic covers its middle.
    if (const auto* outline = EnabledOn<Outline>(graphic.Owner()); outline && outline->distance != Vec2{0}) {
        graphic.PaintOutline(*this, outline->color, outline->distance);
    }
    graphic.Paint(*this);
}

void GraphicPainter::Append(const UiMesh& mesh, Color color, const auto& toPixel) {
    color = color * current.tint;
    if (color.a < kInvisible || mesh.indices.empty()) return;

    const auto firstVertex = static_cast<uint32_t>(overlay.vertices.size());
    Rect bounds{Vec2{kFloatMax}, Vec2{-kFloatMax}};
    for (const UiVertex& vertex : mesh.vertices) {
        const Vec2 pixel = toPixel(vertex.position);
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
        // Added before the visibility test, which needs the bounds; the test cuts them off again
        // if it fails.
        overlay.vertices.push_back({pixel, vertex.uv, Pack(vertex.color * color)});
    }
    if (IsOutOfSight(bounds)) return overlay.vertices.resize(firstVertex);

    // A clip that would change nothing is left out, so that more meshes share a batch.
    const std::optional<OverlayClip> clip = Cuts(current.clip, bounds) ? current.clip : std::nullopt;
    if (!JoinsLastBatch(mesh.texture, clip, firstVertex)) {
        // A batch starts at the current end of the indices, so it has to be opened before they are
        // added.
        overlay.batches.push_back({mesh.texture, clip, static_cast<uint32_t>(overlay.indices.size())});
    }
    for (const uint32_t index : mesh.indices) overlay.indices.push_back(firstVertex + index);
    overlay.batches.back().indexCount += mesh.indices.size();
}

bool GraphicPainter::JoinsLastBatch(const TexturePtr& texture, const std::optional<OverlayClip>& clip,
                                    uint32_t firstVertex) {
    if (overlay.batches.empty()) return false;
    // Only the last batch is considered, as joining an earlier one would change what lies on top.
    Overlay::Batch& last = overlay.batches.back();
    if (last.clip != clip) return false;
    if (last.texture == texture) return true;
    // Flat colour is drawn from the white on a page of glyphs, so that a panel and its text take one draw.
    const auto& atlas = Engine::Get<GlyphAtlas>();
    const auto paintWhite = [&](uint32_t vertex) { overlay.vertices[vertex].uv = GlyphAtlas::WhiteUv(); };
    if (!texture && atlas.IsPage(last.texture.get())) {
        for (uint32_t vertex = firstVertex; vertex < overlay.vertices.size(); ++vertex) paintWhite(vertex);
        return true;
    }
    if (!last.texture && atlas.IsPage(texture.get())) {
        // The reverse case: the flat batch takes over the page, and its vertices, found through
        // its indices, are moved to the white.
        for (uint32_t i = last.firstIndex; i < last.firstIndex + last.indexCount; ++i) paintWhite(overlay.indices[i]);
        last.texture = texture;
        return true;
    }
    return false;
}

void GraphicPainter::Add(const UiMesh& mesh, Color color, Vec2 offset) {
    Append(mesh, color, [&](Vec2 local) { return ToScreen(local + offset); });
}

void GraphicPainter::AddAround(const UiMesh& mesh, Color color, Vec2 distance) {
    // The offset is added in local units, before the transform, so the rim scales and turns with
    // the graphic.
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) Add(mesh, color, corner * distance);
}

void GraphicPainter::AddOnScreen(const UiMesh& mesh, Color color) { Append(mesh, color, std::identity{}); }

UiMesh& GraphicPainter::Scratch() {
    // There is one scratch mesh, so asking again wipes what the last caller put in it.
    scratch.Clear();
    return scratch;
}

void GraphicPainter::Occlude(Rect rect) {
    // The 0.4 pixels forgive rounding: a rectangle that starts at 0.3 still covers the edge.
    const Rect covered{ToScreen(rect.min) - 0.4f, ToScreen(rect.max) + 0.4f};
    if (current.clip || current.tint.a < 1 || !IsUpright()) return;
    if (!covered.Contains({0, 0}) || !covered.Contains(Vec2{screen->size})) return;
    // Whatever was painted so far is hidden and dropped. The caller vouches that the rectangle is
    // opaque, since only the tint is checked, and must call this before adding its own mesh, which
    // would be lost too.
    overlay.vertices.clear();
    overlay.indices.clear();
    overlay.batches.clear();
    overlay.coversScreen = true;
}

bool GraphicPainter::IsOutOfSight(Rect pixels) const {
    return IsEmpty(Overlap(pixels, current.clip ? current.clip->rect : Rect{{0, 0}, Vec2{screen->size}}));
}

bool GraphicPainter::IsOutOfSight(Rect rect, float reach) const {
    // `reach` widens the rectangle in local units. Two corners do not bound a turned rectangle, so
    // that one is never reported as out of sight.
    return IsUpright() && IsOutOfSight({ToScreen(rect.min - reach), ToScreen(rect.max + reach)});
}

bool GraphicPainter::IsUpright() const {
    return std::abs(xAxis.y) < kTolerance && std::abs(yAxis.x) < kTolerance && xAxis.x > 0 && yAxis.y > 0;
}

bool GraphicPainter::IsAtRest() const {
    // False while a press or a tween scales the graphic, so `Snapped` does not make it jump from
    // pixel to pixel.
    return IsUpright() && Distance(Vec2{xAxis.x, yAxis.y}, Vec2{Canvas::PixelsPerUnit()}) < kTolerance;
}

Rect GraphicPainter::Snapped(Rect rect) const {
    if (!IsAtRest()) return rect;
    // Both axes have the same scale at rest, so one divisor serves. With a scale of 1.5 and the
    // origin at 0, a minimum of 1.2 lands on 1.8, is rounded to 2 and returns as 1.33. The size is
    // at least one pixel, so a thin line does not vanish.
    const Vec2 min = (glm::round(ToScreen(rect.min)) - origin) / xAxis.x;
    return {min, min + glm::max(glm::round(rect.Size() * xAxis.x), 1.0f) / xAxis.x};
}

}  // namespace busline
