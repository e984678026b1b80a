#pragma once

#include "art/city/plan/map_layout.h"
#include "art/city/plan/path.h"

namespace busline::art {

/// Across a road, in metres from its centre line.
inline constexpr float kLaneOffset = 2.6f;
inline constexpr float kBayOffset = 4.1f;
inline constexpr float kRoadHalfWidth = 6;
inline constexpr float kPavementWidth = 3.4f;
inline constexpr float kKerbHeight = 0.12f;
/// A stop line lies this far before the end of its lane, with the zebra crossing between.
inline constexpr float kStopLineSetback = 5;

/// Everything that follows from a layout's roads. Traffic keeps left. Poses are upright and lie on the surface.
struct RoadNetwork {
    /// One direction of a road, from the mouth of one junction to the mouth of the next.
    /// Road r has lane 2r, which runs as the layout lists it, and lane 2r + 1 against it.
    struct Lane {
        Path path;
        int fromJunction = 0;
        int toJunction = 0;
        std::vector<int> turns;  ///< Into `turns`, from the leftmost to the rightmost; never a U-turn.
    };
    /// The way across a junction from the end of one lane to the start of another.
    struct Turn {
        Path path;
        int fromLane = 0;
        int toLane = 0;
        float angle = 0;  ///< Negative to the left; near 0 straight on.
    };
    /// Where a road meets a junction. The poses face into the junction.
    struct Arm {
        int laneIn = 0;
        int laneOut = 0;
        Pose mouth;      ///< On the centre line.
        Pose stopLine;   ///< In the middle of `laneIn`.
        Pose lightPost;  ///< On the pavement left of the stop line. The town leaves the spot free.
        int phase = 0;   ///< 0 or 1: arms that face each other have green together.
    };
    struct Junction {
        Vec3 center{0};
        bool hasLights = false;
        std::vector<Arm> arms;  ///< Clockwise seen from above.
    };
    struct LanePlace {
        int lane = 0;
        float along = 0;
    };
    struct Stop {
        std::string id;
        PlaceName name;
        Pose pose;      ///< The middle of the bay, facing the way the bus goes.
        Pose platform;  ///< On the pavement, facing the road; clear for 6 m to each side and 1 m before and behind.
    };
    struct LevelCrossing {
        Vec3 center{0};
        int road = 0;
    };

    explicit RoadNetwork(const MapLayout& layout);

    std::vector<Path> centerLines;  ///< Of each road, from mouth to mouth.
    std::vector<Lane> lanes;
    std::vector<Turn> turns;
    std::vector<Junction> junctions;
    std::vector<Stop> stops;
    std::vector<LevelCrossing> levelCrossings;  ///< From west to east.
    /// Closed loops along the road's edge, one around each block and one around the town, with the road on the right.
    std::vector<Path> kerbs;
    Pose spawn;

    /// Throws `std::out_of_range` for an unknown id.
    const Stop& StopNamed(std::string_view id) const;
    LanePlace NearestLane(Vec3 point) const;
    /// The nearest lane that runs roughly the way the pose faces.
    LanePlace NearestLane(const Pose& pose) const;
    /// The shortest drive along the proper lanes, without U-turns, from beside one pose to beside the other.
    Path Drive(const Pose& from, const Pose& to) const;
    /// How far the point is from the asphalt; 0 on it.
    float DistanceFromRoad(Vec3 point) const;

    /// Closed loops down the middle of the pavements, clear of lamps, poles and trees.
    std::vector<Path> Pavements() const;
    /// Along the centre lines, so close together that linking each to its ten nearest never leaves the road.
    std::vector<Vec3> Waypoints() const;
    /// In every lane, facing its way.
    std::vector<Pose> ResetMarkers() const;
};

}  // namespace busline::art
