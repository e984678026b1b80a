/*
 * Paints lines, arrows, drains and bus bays as thin quads just above the road. PaintRoadMarkings
 * walks the road network and hands its parts to the Paint functions, which draw through
 * RoadPainter in the frame of a pose. RoadPainter turns local plan points into world points on the
 * land and adds them to the scenery's markings mesh. The network is only read, but PaintDrains
 * also draws from the random numbers in works.
 */
#include "art/city/town_works.h"

namespace busline::art {
namespace {

constexpr Color kWhitePaint = Hex(0xE8E6DE);
constexpr Color kYellowPaint = Hex(0xF0C030);
constexpr float kLineWidth = 0.18f;
constexpr float kPaintLift = 0.02f;
/// From the middle of the track.
constexpr float kRailStopLine = 8;

/// Paints in the frame of a pose on the road, where y of the plan runs the way the pose faces.
struct RoadPainter {
    TownWorks& works;
    Pose frame;
    Color color;

    void Line(Vec2 from, Vec2 to, float width = kLineWidth) const { Taper(from, to, width, width); }

    // Makes one quad with its corners set on the land, so a long line does not follow bumps
    // between its ends. A toWidth of 0 closes it to a point, as for arrowheads. The two ends must
    // differ, because the sideways direction comes from their difference.
    void Taper(Vec2 from, Vec2 to, float fromWidth, float toWidth) const {
        const Vec2 right = Normalized(Vec2{to.y - from.y, from.x - to.x}) / 2.0f;
        const auto at = [&](Vec2 local) {
            return works.layout.OnLand(ToPlan(frame.TransformPoint(FromPlan(local)))) + kUp * kPaintLift;
        };
        MeshBuilder& mesh = works.scenery.Around(frame.position).Mesh(Finish::Markings);
        mesh.Paint(color).Quad(at(from - right * fromWidth), at(to - right * toWidth), at(to + right * toWidth),
                               at(from + right * fromWidth));
    }

    void Stroke(std::span<const Vec2> points, Vec2 origin, Vec2 scale, float width) const {
        for (size_t i = 1; i < points.size(); ++i)
            Line(origin + points[i - 1] * scale, origin + points[i] * scale, width);
    }
};

void PaintAlong(TownWorks& works, const Path& line, Color color) {
    for (size_t i = 1; i < line.Points().size(); ++i) {
        const Vec3 start = line.Points()[i - 1];
        // The frame has no rotation, so the step to the next point can serve as the line's end
        // unchanged.
        RoadPainter{works, {start}, color}.Line(Vec2{0}, ToPlan(line.Points()[i] - start));
    }
}

bool IsOnRails(const TownWorks& works, Vec3 place) {
    return works.layout.railwayZ && std::abs(place.z - *works.layout.railwayZ) < kRailStopLine + 2;
}

void PaintCenterLine(TownWorks& works, const Path& road) {
    constexpr float kSolidRun = 16;
    const float end = road.Length() - kStopLineSetback;
    PaintAlong(works, road.Slice(kStopLineSetback, kStopLineSetback + kSolidRun), kWhitePaint);
    PaintAlong(works, road.Slice(end - kSolidRun, end), kWhitePaint);
    // Dashes of 3.2 m every 7 m leave gaps of 3.8 m, and are dropped within 10 m of the track.
    for (const Pose& dash : road.Slice(kStopLineSetback + kSolidRun, end - kSolidRun).Every(7)) {
        if (!IsOnRails(works, dash.position)) RoadPainter{works, dash, kWhitePaint}.Line({0, -1.6f}, {0, 1.6f}, 0.22f);
    }
}

void PaintApproach(TownWorks& works, const RoadNetwork::Arm& arm, bool hasLights) {
    const RoadPainter zebra{works, arm.mouth, hasLights ? kWhitePaint : kYellowPaint};
    for (float x = 0.75f - kRoadHalfWidth; x < kRoadHalfWidth - 0.5f; x += 1.166f)
        zebra.Line({x, -3.6f}, {x, -0.4f}, 0.6f);

    // The stop line's frame sits in the middle of the lane, so kLaneOffset to its right is the
    // middle of the road, and the left end stops 0.4 m short of the kerb.
    RoadPainter{works, arm.stopLine, kWhitePaint}.Line({kLaneOffset - kRoadHalfWidth + 0.4f, 0}, {kLaneOffset, 0},
                                                       0.45f);
}

/// One arrow with a head for each way that the lane may go.
void PaintArrow(TownWorks& works, const RoadNetwork::Lane& lane) {
    const RoadPainter painter{works, lane.path.PoseAt(lane.path.Length() - kStopLineSetback - 7), kWhitePaint};
    painter.Line({0, -2.4f}, {0, 0.1f}, 0.24f);
    for (const int turn : lane.turns) {
        const float angle = works.network.turns[turn].angle;
        // Turns under 45 degrees count as straight on. At 90 the neck ends at (0.75, 0.9), and the
        // head's tip, 1.1 m further out the same way, at about (1.45, 1.75).
        const Vec2 neck = std::abs(angle) < 45 ? Vec2{0, 2} : Vec2{Sign(angle) * 0.75f, 0.9f};
        painter.Line(Vec2{0}, neck, 0.24f);
        painter.Taper(neck, neck + Normalized(neck) * 1.1f, 0.75f, 0);
    }
}

void PaintDrains(TownWorks& works, const Path& road) {
    for (const Pose& pose : road.Slice(20, road.Length() - 20).Every(30)) {
        // Drawn before the skip, so a pose uses up one random number whether or not it gets a
        // drain. Drawing after it would shift the later results of works.rng.
        const float x = works.rng.Chance(0.5f) ? 5.2f : -5.2f;
        if (works.IsNearStop(pose.position, 20) || IsOnRails(works, pose.position)) continue;

        for (float bar = 0; bar < 0.9f; bar += 0.2f) {
            RoadPainter{works, pose, Hex(0x24242A)}.Line({x, bar}, {x, bar + 0.12f}, 0.5f);
        }
    }
}

void PaintBay(TownWorks& works, const Pose& bay) {
    constexpr Vec2 kHalf{1.55f, 8};
    // In units of kHalf, with the first corner repeated to close the box.
    constexpr Vec2 kBox[]{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    constexpr Vec2 kB[]{{0, 2}, {0, 4}, {2, 4}, {3, 3}, {2, 2}, {0, 2}, {0, 0}, {2, 0}, {3, 1}, {2, 2}};
    constexpr Vec2 kU[]{{0, 4}, {0, 0.5f}, {1, 0}, {2, 0}, {3, 0.5f}, {3, 4}};
    constexpr Vec2 kS[]{{3, 4}, {1, 4}, {0, 3}, {1, 2}, {2, 2}, {3, 1}, {2, 0}, {0, 0}};

    const RoadPainter yellow{works, bay, kYellowPaint};
    yellow.Stroke(kBox, Vec2{0}, kHalf, 0.22f);
    for (const float end : {-1.0f, 1.0f}) {
        yellow.Line({kHalf.x, kHalf.y * end}, {-kHalf.x, (kHalf.y + 6) * end}, 0.22f);
        float x = -1.15f;
        for (const auto letter : std::array<std::span<const Vec2>, 3>{kB, kU, kS}) {
            // A letter of 3 by 4 units becomes 0.57 m wide and 2.6 m long. Steps of 0.87 from
            // -1.15 put the last one's far edge at 1.16, so the word is centred across the bay,
            // and -1.3 centres it lengthwise 4.5 m from the middle.
            yellow.Stroke(letter, {x, end * 4.5f - 1.3f}, {0.19f, 0.65f}, 0.17f);
            x += 0.87f;
        }
    }
}

}  // namespace

void PaintRoadMarkings(TownWorks& works) {
    for (const Path& road : works.network.centerLines) {
        PaintCenterLine(works, road);
        PaintDrains(works, road);
    }
    for (const RoadNetwork::Lane& lane : works.network.lanes) PaintArrow(works, lane);
    for (const Path& kerb : works.network.kerbs) PaintAlong(works, kerb.Beside(-0.35f), kYellowPaint);
    for (const RoadNetwork::Junction& junction : works.network.junctions) {
        for (const RoadNetwork::Arm& arm : junction.arms) PaintApproach(works, arm, junction.hasLights);
    }
    for (const RoadNetwork::Stop& stop : works.network.stops) PaintBay(works, stop.pose);
    for (const RoadNetwork::LevelCrossing& crossing : works.network.levelCrossings) {
        for (const float yaw : {0.0f, 180.0f}) {
            // The frame is in the middle of the road here, unlike that of a junction's stop line,
            // so the left half ends at 0.
            RoadPainter{works, {crossing.center, Yaw(yaw)}, kWhitePaint}.Line({0.4f - kRoadHalfWidth, -kRailStopLine},
                                                                              {0, -kRailStopLine}, 0.45f);
        }
    }
}

}  // namespace busline::art
