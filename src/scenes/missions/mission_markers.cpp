/*
 * Gives a `MissionManager` the templates for its markers and adds two helper objects beneath it.
 * Models are made once, when a template is created; applying the template only attaches them to
 * the object it is given. The stop arrow also listens for `RouteInitialized`, so it follows each
 * new route.
 */
#include "scenes/missions/mission_markers.h"

#include "art/markers/markers.h"
#include "game/missions/markers/arrows.h"
#include "game/missions/markers/bus_stop_indicator.h"
#include "game/missions/markers/end_point_floating_marker.h"
#include "game/missions/markers/mission_indicator.h"
#include "scenes/widgets/theme.h"

namespace busline {
namespace {

constexpr Color kStartColor = Hex(0x3DFF7A);
constexpr Color kArrowColor = Hex(0xFFE030);
constexpr Vec2 kBayHalfSize{1.65f, 8};
// Just under the bay's half width of 1.65, so that the rings fit between its long sides.
constexpr float kRingRadius = 1.6f;
constexpr float kArrowLift = 1.2f;  ///< Clears the roof of the bus.
constexpr float kPinHeight = 9;
constexpr float kPinScale = 1.4f;

// Each marker model in these templates is attached through this, so none of them casts a shadow.
void AddShining(SceneObject& object, const Model& model) { AddModel(object, model).castsShadows = false; }

ObjectTemplate Shining(const char* name, Model model, float scale = 1) {
    return [=](SceneObject& root) {
        root.SetName(name);
        root.SetLocalScale(scale);
        AddShining(root, model);
    };
}

ObjectTemplate BobbingArrow() {
    return [model = art::DownArrow(kArrowColor)](SceneObject& root) {
        root.SetName("StopArrow");
        root.Add<FloatingArrow>([](FloatingArrow& bob) {
            bob.floatSpeed = 3;
            bob.floatHeight = 0.35f;
        });
        // The lift belongs to a child, so the root, which carries `FloatingArrow`, can be put
        // right at the stop.
        AddShining(root.AddChild("Arrow", kUp * kArrowLift), model);
    };
}

void AddStopArrow(SceneObject& parent) {
    SceneObject& object = parent.AddChild("MissionIndicator");
    MissionIndicator* indicator = &object.Add<MissionIndicator>();
    indicator->arrowPrefab = BobbingArrow();
    // It looks for the start stop as soon as it starts, so it waits switched off until there is one.
    object.SetActive(false);
    // The first route switches the object on, and the indicator then finds its stop as it starts.
    // For later routes the object is already on and would not start again, so the arrow is
    // refreshed instead.
    MissionManager::RouteInitialized.Add(indicator, [indicator] {
        indicator->Owner().IsActiveSelf() ? indicator->RefreshArrow() : indicator->Owner().SetActive(true);
    });
}

}  // namespace

ObjectTemplate GlowingBay(Color color) {
    return [fence = art::BayGlow(kBayHalfSize, color),
            ring = Shining("GlowBar", art::GlowRing(kRingRadius, color.WithAlpha(0.9f)))](SceneObject& root) {
        root.SetName("GlowingBay");
        AddShining(root, fence);
        BusStopIndicator& rings = root.Add<BusStopIndicator>();
        rings.glowBarPrefab = ring;
        // One fade lasts six of these intervals (1.5 / 0.25), so rings overlap as they rise.
        rings.spawnInterval = 0.25f;
        rings.riseDistance = 3;
        rings.fadeDuration = 1.5f;
    };
}

void AddMissionMarkers(MissionManager& manager) {
    manager.startMarkerPrefab = GlowingBay(kStartColor);
    manager.endMarkerPrefab = GlowingBay(ui::kGold);
    // `GlowingBay` is built around the middle of its object, so it needs no shift.
    manager.startMarkerOffset = manager.endMarkerOffset = Vec3{0};
    AddStopArrow(manager.Owner());

    auto& pin = manager.Owner().AddChild("EndPointMarker").Add<EndPointFloatingMarker>();
    pin.endPointMarkerPrefab = Shining("EndPin", art::StopPin(ui::kRed), kPinScale);
    pin.height = kPinHeight;
}

}  // namespace busline
