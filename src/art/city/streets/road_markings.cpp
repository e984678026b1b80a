#include "art/city/town_works.h"

namespace busline::art {
namespace {

constexpr Color kWhitePaint = Hex(0xE8E6DE);
constexpr Color kYellowPaint = Hex(0xF0C030);
constexpr float kLineWidth = 0.18f;
constexpr float kPaintLift = 0.02f;

/// Paints in the frame of a pose on the road, where y of the plan runs the way the pose faces.
struct RoadPainter {
    TownWorks& works;
    Pose frame;
    Color color;

    void Line(Vec2 from, Vec2 to, float width = kLineWidth) const {
        const Vec2 right = Normalized(Vec2{to.y - from.y, from.x - to.x}) * (width / 2);
        const auto at = [&](Vec2 local) {
            return works.layout.OnLand(ToPlan(frame.TransformPoint(FromPlan(local)))) + kUp * kPaintLift;
        };
        MeshBuilder& mesh = works.scenery.Around(frame.position).Mesh(Finish::Markings);
        mesh.Paint(color).Quad(at(from - right), at(to - right), at(to + right), at(from + right));
    }

    void Stroke(std::span<const Vec2> points, Vec2 origin, Vec2 scale, float width) const {
        for (size_t i = 1; i < points.size(); ++i)
            Line(origin + points[i - 1] * scale, origin + points[i] * scale, width);
    }
};

void PaintAlong(TownWorks& works, const Path& line, Color color) {
    for (size_t i = 1; i < line.Points().size(); ++i) {
        const Vec3 start = line.Points()[i - 1];
        RoadPainter{works, {start}, color}.Line(Vec2{0}, ToPlan(line.Points()[i] - start));
    }
}

void PaintCenterLine(TownWorks& works, const Path& road) {
    constexpr float kSolidRun = 16;
    const float end = road.Length() - kStopLineSetback;
    PaintAlong(works, road.Slice(kStopLineSetback, kStopLineSetback + kSolidRun), kWhitePaint);
    PaintAlong(works, road.Slice(end - kSolidRun, end), kWhitePaint);
    for (const Pose& dash : road.Slice(kStopLineSetback + kSolidRun, end - kSolidRun).Every(7)) {
        RoadPainter{works, dash, kWhitePaint}.Line({0, -1.6f}, {0, 1.6f}, 0.22f);
    }
}

void PaintApproach(TownWorks& works, const RoadNetwork::Arm& arm, bool hasLights) {
    const RoadPainter zebra{works, arm.mouth, hasLights ? kWhitePaint : kYellowPaint};
    for (float x = 0.75f - kRoadHalfWidth; x < kRoadHalfWidth - 0.5f; x += 1.166f)
        zebra.Line({x, -3.6f}, {x, -0.4f}, 0.6f);

    RoadPainter{works, arm.stopLine, kWhitePaint}.Line({kLaneOffset - kRoadHalfWidth + 0.4f, 0}, {kLaneOffset, 0},
                                                       0.45f);
}

void PaintBay(TownWorks& works, const Pose& bay) {
    constexpr Vec2 kHalf{1.55f, 8};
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
            yellow.Stroke(letter, {x, end * 4.5f - 1.3f}, {0.19f, 0.65f}, 0.17f);
            x += 0.87f;
        }
    }
}

}  // namespace

void PaintRoadMarkings(TownWorks& works) {
    for (const Path& road : works.network.centerLines) PaintCenterLine(works, road);
    for (const Path& kerb : works.network.kerbs) PaintAlong(works, kerb.Beside(-0.35f), kYellowPaint);
    for (const RoadNetwork::Junction& junction : works.network.junctions) {
        for (const RoadNetwork::Arm& arm : junction.arms) PaintApproach(works, arm, junction.hasLights);
    }
    for (const RoadNetwork::Stop& stop : works.network.stops) PaintBay(works, stop.pose);
    for (const RoadNetwork::LevelCrossing& crossing : works.network.levelCrossings) {
        for (const float yaw : {0.0f, 180.0f}) {
            RoadPainter{works, {crossing.center, Yaw(yaw)}, kWhitePaint}.Line({0.4f - kRoadHalfWidth, -8}, {0, -8},
                                                                              0.45f);
        }
    }
}

}  // namespace busline::art
