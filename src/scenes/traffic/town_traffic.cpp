/*
 * Turns a town's road network into what its traffic runs on: a chain of nodes for each road,
 * lights for the junctions that have them, and a spawner with its vehicles. The vehicle templates
 * and signal models are prepared first, and the returned builder uses them when the scene is made.
 * Every junction with lights gets two complete sets, one for each driving side, which both start
 * inactive and are handed to a `TFShiftHand2`.
 */
#include "scenes/traffic/town_traffic.h"

#include "art/traffic/signals.h"
#include "game/world/traffic/landing_clearance.h"
#include "game/world/traffic/traffic_system.h"
#include "kits/traffic/traffic_lights.h"
#include "scenes/traffic/stop_line.h"
#include "scenes/traffic/traffic_vehicles.h"

namespace busline {
namespace {

using art::RoadNetwork;

constexpr int kMostVehicles = 50;
constexpr float kSpawnRadius = 175;

/// Cars cross a junction in a straight line. With the lanes reaching this far into it, that line clears the kerb.
constexpr float kReachIntoJunction = 6;
/// Only the longest segments hold spawn points; there must be none between the barriers of a level crossing.
constexpr float kLongestSegment = 24;
constexpr float kShortestSegment = 8;
constexpr float kClearOfRails = 26;
// How far the middle of a straight segment may lie from the middle of the road's curve.
constexpr float kMostSag = 0.25f;

constexpr float kPostOffset = art::kRoadHalfWidth + 0.7f;
constexpr float kSignalSight = 170;
constexpr float kGreenTime = 8;
constexpr float kCycleStagger = 11;

/// By the side of the road that they stand on.
struct SignalArt {
    // The argument is the place of the lane's middle as seen from the post. With a post offset of
    // 5 and a lane offset of 2 it is 3 for the left post and -3 for the right.
    art::TrafficLightArt left = art::TrafficLight(kPostOffset - art::kLaneOffset);
    art::TrafficLightArt right = art::TrafficLight(art::kLaneOffset - kPostOffset);
};

// Finds the longest segment that can start at `along`, trying 24 first and taking off 1 at a time.
// A length passes if the straight line stays close to the curve and its middle is clear of the
// level crossings. The shortest length, 8, is taken without a test, so the walk in `AddRoad` moves
// on even in a tight bend or beside the rails.
float SegmentLength(const RoadNetwork& network, const art::Path& road, float along) {
    const auto isUsable = [&](float length) {
        const Vec3 middle = Lerp(road.PointAt(along), road.PointAt(along + length), 0.5f);
        const auto isNear = [&](const auto& crossing) { return Distance(crossing.center, middle) < kClearOfRails; };
        return Distance(middle, road.PointAt(along + length / 2)) < kMostSag &&
               std::ranges::none_of(network.levelCrossings, isNear);
    };
    float length = kLongestSegment;
    while (length > kShortestSegment && !isUsable(length)) --length;
    return length;
}

void AddRoad(SceneObject& lanes, const Town& town, const art::Path& road) {
    SceneObject& way = lanes.AddChild(fmt::format("Road {}", lanes.Children().size()));
    way.Add<Civis::CivisWaypointsContainer>().width = art::kLaneOffset;
    // `ahead` shifts the node along the road's direction at that pose, so the end nodes can lie
    // beyond the path, inside the junctions.
    const auto addNode = [&](float along, float ahead = 0) {
        way.AddChild("Node", town.layout.OnLand(ToPlan(road.PoseAt(along).TransformPoint(kForward * ahead))));
    };
    addNode(0, -kReachIntoJunction);
    // On a straight road of length 100 with a setback of 6 and no level crossing, the nodes lie at
    // -6, 6, 30, 54, 78, 94 and 106.
    const float last = road.Length() - kShortestSegment;
    for (float along = art::kStopLineSetback; along < last; along += SegmentLength(town.network, road, along)) {
        addNode(along);
    }
    addNode(road.Length() - art::kStopLineSetback);
    addNode(road.Length(), kReachIntoJunction);
}

/// `side` is -1 for the left of the road and 1 for the right.
Civis::TrafficLights::Signal AddSignal(SceneObject& lights, const RoadNetwork::Arm& arm,
                                       const art::TrafficLightArt& art, float side) {
    // The arm's poses are for the left side. The factor (side + 1) is 0 there and 2 on the right,
    // so an offset of 5 moves the pose 10 across, to its mirror place beyond the road's middle.
    const auto onSide = [&](const Pose& onLeft, float offset) { return onLeft * Pose{kRight * (side + 1) * offset}; };
    const Pose foot = onSide(arm.lightPost, kPostOffset);
    SceneObject& post = lights.AddChild("Signal", foot.position, foot.rotation);
    post.SetLayer(Layer::Props);
    AddModel(post, art.post).maxDistance = kSignalSight;
    BoxCollider& pole = post.Add<BoxCollider>();
    pole.size = {0.26f, 5, 0.26f};
    // Raised by half its height, so that the pole stands on the foot of the post.
    pole.center = kUp * (pole.size.y / 2);

    const auto addLamp = [&](const char* name, const Model& model) {
        MeshRenderer& lamp = AddModel(post.AddChild(name), model);
        lamp.maxDistance = kSignalSight;
        lamp.castsShadows = false;
        return &lamp.Owner();
    };
    return {arm.phase, addLamp("Red", art.red), addLamp("Amber", art.amber), addLamp("Green", art.green),
            AddStopLine(lights, onSide(arm.stopLine, art::kLaneOffset))};
}

void AddJunctionLights(SceneObject& parent, const RoadNetwork::Junction& junction, const SignalArt& art) {
    // Counted before this junction is added, so the offsets run 0, 11, 22 and so on. Both sets of
    // a junction share one offset.
    const float cycleOffset = kCycleStagger * static_cast<float>(parent.Children().size());
    SceneObject& set = parent.AddChild("Junction");
    const auto addLights = [&](const char* name, const art::TrafficLightArt& signal, float side) {
        auto& lights = set.AddChild(name).Add<Civis::TrafficLights>();
        lights.greenTime = kGreenTime;
        lights.cycleOffset = cycleOffset;
        for (const RoadNetwork::Arm& arm : junction.arms) {
            lights.signals.push_back(AddSignal(lights.Owner(), arm, signal, side));
        }
        lights.Owner().SetActive(false);  // Until the spawner has chosen the driving side.
        return &lights.Owner();
    };
    auto& hand = set.Add<Civis::TFShiftHand2>();
    hand.leftHandLights = addLights("LeftHand", art.left, -1);
    hand.rightHandLights = addLights("RightHand", art.right, 1);
}

}  // namespace

SceneBuilder PrepareTraffic(const TownPtr& town) {
    return [town, vehicles = TownVehicleTemplates(), signalArt = SignalArt{}](Scene& scene) {
        SceneObject& traffic = scene.Create("Traffic");
        SceneObject& lanes = traffic.AddChild("Lanes");
        for (const art::Path& road : town->network.centerLines) AddRoad(lanes, *town, road);
        SceneObject& lights = traffic.AddChild("TrafficLights");
        for (const RoadNetwork::Junction& junction : town->network.junctions) {
            // A junction without lights adds no child, and so takes no step in the stagger.
            if (junction.hasLights) AddJunctionLights(lights, junction, signalArt);
        }
        traffic.AddChild(Civis::kCarContainerName);

        traffic.Add<Civis::TrafficInitializer>();
        traffic.Add<LandingClearance>();
        auto& spawner = traffic.Add<Civis::TrafficSystem>();
        spawner.IaCars = vehicles;
        spawner.maxVehiclesWithPlayer = kMostVehicles;
        spawner.around = kSpawnRadius;
    };
}

}  // namespace busline
