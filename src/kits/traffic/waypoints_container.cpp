/*
 * Turns the child nodes of a road into lane points, links the ends of its lanes to the lanes that
 * follow, and decides which car may enter across a junction. GetWaypoints has to run before any
 * linking or lane query, as these read the points it stores. The close links come before the
 * junction links, because a side that has a link is passed over. Booking rests on one holder per
 * lane entry, together with each car's own right of way.
 */
#include "kits/traffic/waypoints_container.h"

#include "engine/render/debug_lines.h"
#include "kits/traffic/driving_rules.h"
#include "kits/traffic/traffic_car.h"

namespace busline::Civis {
namespace {

constexpr float kCloseReach = 3;
constexpr float kJunctionReach = 45;
/// A car that has stood this many seconds claims the next turn.
constexpr float kPatience = 4;

/// Every way out of the junction that the car is about to cross.
std::vector<LaneSide> EntriesAround(const TrafficCar& car) {
    CivisWaypointsContainer* origin = car.myOldWayScript;
    if (!origin) return {};
    std::vector<LaneSide> entries = origin->nextWay[car.myOldSideAtual];
    // The opposite side of the car's own road also starts at this junction, so cars from other
    // roads may be entering it.
    if (!origin->oneway) entries.push_back({origin, 1 - car.myOldSideAtual});
    std::erase_if(entries, [](const LaneSide& entry) { return !entry.way; });
    return entries;
}

// A car that holds two entries is listed twice, which makes no difference to the all-or-any checks
// in BookNodeZero.
std::vector<const TrafficCar*> RivalsOf(const TrafficCar& car) {
    std::vector<const TrafficCar*> rivals;
    for (const auto& [way, side] : EntriesAround(car)) {
        const TrafficCar* holder = way->nodeZeroCar[side];
        if (holder && holder != &car) rivals.push_back(holder);
    }
    return rivals;
}

/// Any entry will do: the one that the car wants may never be free.
void ClaimNextTurn(TrafficCar& car) {
    for (const auto& [way, side] : EntriesAround(car)) {
        // Taking one entry is enough: its holder has no right of way, so BookNodeZero turns away
        // the other cars that find it among their rivals.
        if (way->SetNodeZero(side, car)) return;
    }
}

/// A turn across the traffic needs the junction to itself. Others may pass where their ways do not meet.
bool AreInConflict(const TrafficCar& a, const TrafficCar& b) {
    if (a.nodeSteerCarefully || b.nodeSteerCarefully) return true;
    if (a.myOldWay == b.myOldWay) return false;
    return a.atualWay == b.atualWay || Intersect(a.WayAcrossJunction(), b.WayAcrossJunction());
}

}  // namespace

// The entry holders are left as they are.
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
        const Vec3 arriving = Normalized(centerPoints[i] - centerPoints[std::max(i - 1, 0)]);
        const Vec3 leaving = Normalized(centerPoints[std::min(i + 1, NodeCount() - 1)] - centerPoints[i]);
        // Square to the mean of both headings, so that at a bend the lane point lies on the
        // bisector. A road along +z gives +x.
        rightOfCenter.push_back(Normalized(Cross(kUp, arriving + leaving)));
    }
}

void CivisWaypointsContainer::NextWaysCloseOnly() { LinkLooseSides(kCloseReach); }
void CivisWaypointsContainer::NextWays() { LinkLooseSides(kJunctionReach); }

void CivisWaypointsContainer::LinkLooseSides(float reach) {
    // A heading takes two nodes; with fewer, Direction would ask for a node before the first.
    if (!wpData || NodeCount() < 2) return;
    for (const int side : {0, 1}) {
        if (!nextWay[side].empty()) continue;
        const Vec3 end = LastNode(side);
        const Vec3 heading = Direction(side, NodeCount() - 1);
        for (const WpData::Entry& start : wpData->entries) {
            if (!start.tsActive || start.tsParent == this) continue;
            // The start may lie a little behind the lane's end, measured along its heading: 2 m
            // back still links, 5 m back does not, however long the reach.
            if (Distance(start.tf01, end) > reach || Dot(start.tf01 - end, heading) < -kCloseReach) continue;
            nextWay[side].push_back({start.tsParent, start.tsSide});
        }
    }
}

Vec3 CivisWaypointsContainer::Node(int side, int node, float nodeSteerCarefully) const {
    // On a two-way road with five nodes, node 0 of side 0 is the last child, index 4.
    const size_t index = side == 0 && !oneway ? NodeCount() - 1 - node : node;
    const float offset = IsSingleFile() ? 0 : side == 0 ? -widthToUse : widthToUse;
    const Vec3 point = centerPoints.at(index) + rightOfCenter.at(index) * offset;
    // The zero case must not reach Direction, which calls Node itself and would recurse without
    // end.
    return nodeSteerCarefully == 0 ? point : point - Direction(side, node) * nodeSteerCarefully;
}

Vec3 CivisWaypointsContainer::Direction(int side, int node) const {
    const int from = std::min(node, NodeCount() - 2);
    return Normalized(Node(side, from + 1) - Node(side, from));
}

// Uses up whole segments first. From node 0 with segments of 10 m, a distance of 14 stops at node
// 1 with 4 m left to go along the next segment.
Vec3 CivisWaypointsContainer::AvanceNode(int side, int node, float distance) const {
    for (; node + 1 < NodeCount(); ++node) {
        const float length = Distance(Node(side, node), Node(side, node + 1));
        if (distance <= length) break;
        distance -= length;
    }
    return Node(side, node) + Direction(side, node) * distance;
}

bool CivisWaypointsContainer::BookNodeZero(TrafficCar& car) {
    if (car.hasRightOfWay) return true;
    const std::vector<const TrafficCar*> rivals = RivalsOf(car);
    // A rival without the right of way has waited long and claimed its turn. Returning here also
    // keeps this car from making a claim of its own beside it.
    if (!std::ranges::all_of(rivals, &TrafficCar::hasRightOfWay)) return false;
    if (std::ranges::any_of(rivals, [&](const TrafficCar* rival) { return AreInConflict(car, *rival); })) {
        if (car.SecondsStanding() > kPatience) ClaimNextTurn(car);
        return false;
    }
    // Drops any entries claimed while waiting; otherwise the car would go on blocking lanes that
    // it does not take.
    for (const auto& [way, side] : EntriesAround(car)) way->UnSetNodeZero(side, car);
    // Whoever still holds the entry is just ahead on the same way, and the last of a convoy keeps it.
    car.hasRightOfWay = SetNodeZero(car.sideAtual, car, true);
    return true;
}

bool CivisWaypointsContainer::SetNodeZero(int side, TrafficCar& car, bool force) {
    if (force || !nodeZeroCar[side]) nodeZeroCar[side] = car;
    return nodeZeroCar[side] == &car;
}

void CivisWaypointsContainer::UnSetNodeZero(int side, const TrafficCar& car, bool force) {
    // A car whose entry has since passed to the one behind it must not clear that newer booking.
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
