/*
 * Draws a painted map as one rounded shape whose vertices are mapped to texture coordinates, and
 * places pins and a compass over it. Painting, positions and bearings all start from
 * `CurrentFrame`, worked out afresh from the camera or the framed area, so they agree as the map
 * moves.
 */
#include "kits/minimap/map_view.h"

#include "engine/ui/graphic_painter.h"
#include "engine/ui/shapes.h"

namespace busline {

MapView::Frame MapView::CurrentFrame() const {
    const Vec2 size = Transform().Size();
    if (camera) {
        const SceneObject& eye = camera->Owner();
        // The orthographic size is half an extent: a view of 200 by 300 units with size 50 gets
        // 200 / 100 = 2 units per metre.
        return {ToPlan(eye.Position()), Normalized(ToPlan(eye.Up())),
                std::min(size.x, size.y) / (2 * camera->orthographicSize)};
    }
    // The smaller ratio keeps the whole area in view.
    const Vec2 fit = size / framedArea.Size();
    return {framedArea.Center(), {0, 1}, std::min(fit.x, fit.y)};
}

Vec2 MapView::WorldToView(Vec3 point) const {
    const Frame frame = CurrentFrame();
    const Vec2 offset = ToPlan(point) - frame.center;
    return Vec2{Dot(offset, frame.Right()), Dot(offset, frame.up)} * frame.unitsPerMetre;
}

float MapView::BearingOf(Vec3 direction) const {
    return DeltaAngle(Heading(FromPlan(CurrentFrame().up)), Heading(direction));
}

void MapView::Paint(GraphicPainter& painter) {
    const Frame frame = CurrentFrame();
    // Put this way it also stops on NaN, before the division below.
    if (!(frame.unitsPerMetre > 0)) return;
    const Rect rect = Transform().LocalRect();
    UiMesh& mesh = painter.Scratch();
    RoundedRect{rect, cornerRadius, 1 / painter.PixelsPerUnit()}.AddSolid(mesh);
    mesh.texture = picture;
    for (UiVertex& vertex : mesh.vertices) {
        // The reverse of `WorldToView`: from view units to metres, then along the frame's axes to
        // a place on the plan.
        const Vec2 metres = (vertex.position - rect.Center()) / frame.unitsPerMetre;
        const Vec2 place = frame.center + frame.Right() * metres.x + frame.up * metres.y;
        vertex.uv = (place - pictureArea.min) / pictureArea.Size();
    }
    painter.Add(mesh, color);
}

void MapPin::OnLateFrame() {
    const MapView* view = Owner().GetInParents<MapView>();
    if (!view) return;
    if (target) place = target->Position();
    Transform().SetAnchoredPosition(view->WorldToView(place));
    // Bearings run clockwise but a positive turn about z runs counterclockwise, hence the minus.
    if (target && turnsWithTarget) Owner().SetLocalEuler({0, 0, -view->BearingOf(target->Forward())});
}

void MapCompass::OnLateFrame() {
    Transform().SetAnchoredPosition(ToPlan(Yaw(view->BearingOf(kForward)) * kForward) * view->Transform().Size() /
                                    2.0f);
}

}  // namespace busline
