#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/scene_object.h"

namespace busline::Civis {

class CivisWaypointsContainer;
class TrafficCar;

/// One direction of a road.
struct LaneSide {
    Ref<CivisWaypointsContainer> way;
    int side = 0;
};

/// Where every lane side of a town begins. Entry 2i is side 0 of container i, and entry 2i + 1 its side 1.
struct WpData {
    struct Entry {
        bool tsActive = false;  ///< It carries traffic.
        Vec3 tf01{0};           ///< Its first lane point.
        Ref<CivisWaypointsContainer> tsParent;
        bool tsOneway = false;
        bool tsOnewayDoubleLine = false;
        int tsSide = 0;
    };

    std::vector<Entry> entries;
};

/// A road between two junctions. Its children are the nodes of its centre line.
///
/// Side 1 runs in the order of the children and side 0 against it; on a one-way road both run in that order. A node
/// index counts along the side, so node 0 is always the side's entry.
class CivisWaypointsContainer : public Component {
public:
    bool oneway = false;
    bool doubleLine = false;  ///< A one-way road with two lanes.
    bool bloked = false;      ///< Closed to traffic.
    float width = 2.5f;       ///< From the centre line to the middle of a lane.
    float widthToUse = 2.5f;  ///< Negative where traffic keeps left.
    int rightHand = 0;        ///< 0 keeps right; anything else keeps left.
    std::shared_ptr<const WpData> wpData;

    std::vector<Ref<SceneObject>> waypoints;
    /// By side: the lanes that follow its end, and the car that holds its entry.
    std::array<std::vector<LaneSide>, 2> nextWay;
    std::array<Ref<TrafficCar>, 2> nodeZeroCar;

    /// Forgets the nodes and the links.
    void ResetWay();
    void GetWaypoints();
    /// Links each side to a lane that simply carries it on.
    void NextWaysCloseOnly();
    /// Links each side that is still loose to the lanes across its junction. There are no U-turns.
    void NextWays();

    int NodeCount() const { return static_cast<int>(waypoints.size()); }
    bool IsSingleFile() const { return oneway && !doubleLine; }
    /// The lane point of a node, moved back along the lane by `nodeSteerCarefully` metres.
    Vec3 Node(int side, int node, float nodeSteerCarefully = 0) const;
    Vec3 LastNode(int side) const { return Node(side, NodeCount() - 1); }
    /// The lane point so many metres past a node. Beyond the last node it runs straight on.
    Vec3 AvanceNode(int side, int node, float distance) const;
    Quat NodeRotation(int side, int node) const { return LookRotation(Direction(side, node)); }

    /// Books the entry of the car's side and gives the car the right of way, unless it would meet one that has it.
    /// A car that has waited long holds an entry without the right of way, and nobody new may start before it.
    bool BookNodeZero(TrafficCar& car);
    /// Whether the car holds the entry afterwards.
    bool SetNodeZero(int side, TrafficCar& car, bool force = false);
    void UnSetNodeZero(int side, const TrafficCar& car, bool force = false);
    /// The lane that the entry's holder came from.
    SceneObject* GetNodeZeroOldWay(int side) const;

private:
    void OnDrawDebug() override;

    /// Of the segment that leaves the node; at the last node, of the one that reaches it.
    Vec3 Direction(int side, int node) const;
    void LinkLooseSides(float reach);

    std::vector<Vec3> centerPoints;
    std::vector<Vec3> rightOfCenter;
};

}  // namespace busline::Civis
