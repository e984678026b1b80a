/*
 * Builds a road's two lanes from its child nodes, links each lane's end to the lanes that start
 * nearby, and lets cars claim a lane's entry. `GetWaypoints` must run first, since positions,
 * directions and links are all worked out from its centre points. The links in `nextWay` then
 * serve `BookNodeZero`, which looks at rival claims across the junction before it takes one in
 * `nodeZeroCar`.
 */
#include "kits/traffic/lane_container.h"

#include "engine/render/debug_lines.h"
#include "kits/traffic/driving_rules.h"
#include "kits/traffic/traffic_car.h"

namespace busline::Civis {
namespace {

constexpr float kCloseReach = 3;
constexpr float kJunctionReach = 45;

/// A car that turns across the traffic needs the junction to itself. Others may pass where their ways do not meet.
bool MustWaitFor(const TrafficCar& car, const TrafficCar* holder) {
    if (!holder || holder == &car) return false;
    if (car.nodeSteerCarefully) return true;
    // Two cars from the same road do not hold each other up here; from different roads they do
    // only if their straight chords cross.
    return holder->myOldWay != car.myOldWay && Intersect(car.WayAcrossJunction(), holder->WayAcrossJunction());
}

}  // namespace

void CivisWaypointsContainer::ResetWay() {
    waypoints.clear();
    centerPoints.clear();
    rightOfCenter.clear();
    nextWay = {};
}

void CivisWaypointsContainer::GetWaypoints() {
    waypoints.assign(Owner().Children().begin(), Owner().Children().end());
    centerPoints.clear();
    rightOfCenter.clear();
    for (const SceneObject* node : waypoints) centerPoints.push_back(node->Position());
    for (int i = 0; i < NodeCount(); ++i) {
        // The clamped index leaves the first node no arriving stretch and the last no leaving one;
        // between them the sum of both sets the offset along the corner's bisector.
        const Vec3 arriving = Normalized(centerPoints[i] - centerPoints[std::max(i - 1, 0)]);
        const Vec3 leaving = Normalized(centerPoints[std::min(i + 1, NodeCount() - 1)] - centerPoints[i]);
        rightOfCenter.push_back(Normalized(Cross(kUp, arriving + leaving)));
    }
}

void CivisWaypointsContainer::NextWaysCloseOnly() { LinkLooseSides(kCloseReach); }
void CivisWaypointsContainer::NextWays() { LinkLooseSides(kJunctionReach); }

void CivisWaypointsContainer::LinkLooseSides(float reach) {
    if (!wpData || NodeCount() < 2) return;
    for (const int side : {0, 1}) {
        // Links that exist are kept, so a wider search only fills sides that are still loose.
        if (!nextWay[side].empty()) continue;
        const Vec3 end = LastNode(side);
        const Vec3 heading = Direction(side, NodeCount() - 1);
        for (const WpData::Entry& start : wpData->entries) {
            if (!start.tsActive || start.tsParent == this) continue;
            // A start may lie up to 3 m behind the lane's end, but no further, however long the
            // reach.
            if (Distance(start.tf01, end) > reach || Dot(start.tf01 - end, heading) < -kCloseReach) continue;
            nextWay[side].push_back({start.tsParent, start.tsSide});
        }
    }
}

Vec3 CivisWaypointsContainer::Node(int side, int node, float nodeSteerCarefully) const {
    // Side 0 of a two-way road runs backwards: with 5 nodes its node 0 is index 4.
    const size_t index = side == 0 && !oneway ? NodeCount() - 1 - node : node;
    const float offset = IsSingleFile() ? 0 : side == 0 ? -widthToUse : widthToUse;
    const Vec3 point = centerPoints.at(index) + rightOfCenter.at(index) * offset;
    return nodeSteerCarefully == 0 ? point : point - Direction(side, node) * nodeSteerCarefully;
}

Vec3 CivisWaypointsContainer::Direction(int side, int node) const {
    // The last node has no stretch after it, so it takes the direction of the one before.
    const int from = std::min(node, NodeCount() - 2);
    return Normalized(Node(side, from + 1) - Node(side, from));
}

Vec3 CivisWaypointsContainer::AvanceNode(int side, int node, float distance) const {
    for (; node + 1 < NodeCount(); ++node) {
        const float length = Distance(Node(side, node), Node(side, node + 1));
        if (distance <= length) break;
        distance -= length;
    }
    // Past the last node the rest of the distance carries straight on.
    return Node(side, node) + Direction(side, node) * distance;
}

bool CivisWaypointsContainer::BookNodeZero(TrafficCar& car) {
    if (nodeZeroCar[car.sideAtual] == &car) return true;
    if (const CivisWaypointsContainer* origin = car.myOldWayScript) {
        // The opposite lane of the road just left starts at this same junction, so its entry can
        // be contested too.
        if (!origin->oneway && MustWaitFor(car, origin->nodeZeroCar[1 - car.myOldSideAtual])) return false;
        for (const auto& [way, side] : origin->nextWay[car.myOldSideAtual]) {
            if (way && MustWaitFor(car, way->nodeZeroCar[side])) return false;
        }
    }
    return SetNodeZero(car.sideAtual, car);
}

bool CivisWaypointsContainer::SetNodeZero(int side, TrafficCar& car, bool force) {
    if (force || !nodeZeroCar[side]) nodeZeroCar[side] = car;
    return nodeZeroCar[side] == &car;
}

void CivisWaypointsContainer::UnSetNodeZero(int side, const TrafficCar& car, bool force) {
    // Without `force` a car can drop only its own claim, so releasing an entry that it never got
    // changes nothing.
    if (force || nodeZeroCar[side] == &car) nodeZeroCar[side] = nullptr;
}

SceneObject* CivisWaypointsContainer::GetNodeZeroOldWay(int side) const {
    return nodeZeroCar[side] ? nodeZeroCar[side]->myOldWay.Get() : nullptr;
}

void CivisWaypointsContainer::OnDrawDebug() {
    for (const int side : {0, 1}) {
        for (int i = 1; i < NodeCount(); ++i) DebugLines::Line(Node(side, i - 1), Node(side, i), kWhite);
        for (const LaneSide& next : nextWay[side]) {
            if (next.way) DebugLines::Line(LastNode(side), next.way->Node(next.side, 0), Color{1, 1, 0});
        }
    }
}

}  // namespace busline::Civis
