/*
 * Feeds known shapes to a UI line, or logs its state, to help tell a line that cannot be seen from
 * one that has no points. The circle is set again each frame while its switch is on, whereas the
 * cross and the report run once per call. All of them work on the line found on this component's
 * own object.
 */
#include "game/missions/guidance/inspectors/route_line_inspector.h"

#include "engine/core/core.h"
#include "game/missions/guidance/polyline.h"

namespace busline {
namespace {

constexpr const char* kNoLine = "[RouteLineInspector] No UILineRenderer found!";

}  // namespace

void RouteLineInspector::OnFrame() {
    // While the pattern is on, it replaces the points that other code gave the line, the cross
    // included. Switching it off leaves the last circle in place.
    if (!showTestPattern || !lineRenderer) return;
    std::vector<Vec2> circle;
    for (int i = 0; i < testPoints; ++i) {
        // Eight points stand 45 degrees apart, from 0 to 315, and the first is not repeated, which
        // leaves the gap. With testPoints at zero the loop is skipped and the line gets no points.
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(testPoints);
        circle.push_back(Vec2{std::cos(angle), std::sin(angle)} * testRadius);
    }
    lineRenderer->SetPoints(std::move(circle));
    lineRenderer->SetEnabled(true);
}

void RouteLineInspector::PrintLineInfo() const {
    if (!lineRenderer) return Log::Error(kNoLine);
    const SceneObject& object = Owner();
    const Color color = lineRenderer->color;
    const std::vector<Vec2>& points = lineRenderer->Points();
    Log::Info("=== ROUTE LINE DEBUG INFO ===");
    Log::Info("Object: {}", object.Name());
    Log::Info("Active: {}", BoolText(object.IsActive()));
    Log::Info("Enabled: {}", BoolText(lineRenderer->IsEnabled()));
    Log::Info("Color: ({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
    Log::Info("Thickness: {}", lineRenderer->LineThickness());
    Log::Info("Points: {}", points.size());
    if (!points.empty()) {
        Log::Info("First point: {}", PointText(points.front()));
        Log::Info("Last point: {}", PointText(points.back()));
    }
    Log::Info("Position: {}", PointText(lineRenderer->Transform().AnchoredPosition()));
    Log::Info("Size: {}", PointText(lineRenderer->Transform().Size()));
    Log::Info("Scale: {}", object.LocalScale());
    Log::Info("Rotation: {}", object.LocalEuler());
    Log::Info("Sibling Index: {}", object.SiblingIndex());
    Log::Info("Parent: {}", object.Parent() ? object.Parent()->Name() : "NULL");
    const float alpha = GroupAlpha(object);
    // Worked out from the active state and the group's alpha. The alpha of the line's own colour
    // is not counted, so check the colour logged above as well.
    Log::Info("Culled: {}", BoolText(!lineRenderer->IsActiveAndEnabled() || alpha <= 0));
    Log::Info("Alpha: {}", alpha);
    Log::Info("============================");
}

void RouteLineInspector::ForceVisibleTest() {
    // Looks again, so that the test also works before OnStart has run.
    if (!lineRenderer) lineRenderer = Owner().Get<UILineRenderer>();
    if (!lineRenderer) return Log::Error(kNoLine);
    // One unbroken line draws both strokes: left to right, back to the centre, down, then up
    // through the centre. Going back over itself avoids a diagonal between the strokes.
    lineRenderer->SetPoints({{-100, 0}, {100, 0}, {0, 0}, {0, -100}, {0, 100}});
    lineRenderer->color = {1, 0, 0, 1};
    lineRenderer->SetLineThickness(10);
    lineRenderer->SetEnabled(true);
    Owner().SetActive(true);
    // The place and scale are reset too, since a shifted or shrunken object could hide the cross.
    lineRenderer->Transform().SetAnchoredPosition({0, 0});
    Owner().SetLocalScale(1);
    Log::Info("[RouteLineInspector] ✅ Forced visible test pattern (red cross). Can you see it?");
}

}  // namespace busline
