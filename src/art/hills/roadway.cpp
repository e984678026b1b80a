/*
 * Builds the road as a drawable thing: asphalt strip, guard stones, walls and arrows, the two
 * arches and the bridges. The path works.road.center drives it all, as distances along it become
 * poses, and the geometry goes into the ground and props of the shared HillWorks. The arches and
 * bridges also call Clear, so this has to run before any code that asks IsCleared whether a spot
 * is free.
 */
#include <array>

#include "art/city/masonry.h"
#include "art/city/streets/street_props.h"
#include "art/hills/hill_works.h"

namespace busline::art {
namespace {

constexpr float kEdge = HillRoad::kWidth / 2;
/// Just behind the barriers.
constexpr float kFurnitureLine = kEdge + 0.45f;
// Metres of road for one repeat of the texture along v.
constexpr float kGravelTile = 13;
/// Degrees a metre from which a bend gets a wall and arrows.
constexpr float kTightBend = 1.3f;
constexpr Color kSignalRed = Hex(0xD8382C);
constexpr Color kSignalYellow = Hex(0xFFD030);
constexpr Color kSoot = Hex(0x202428);

// Each length brings its own eight vertices, four at either end. Neighbouring lengths compute the
// same points at their joint, so no gap opens although no vertices are shared.
void AddRoadLength(HillWorks& works, float from, float to) {
    // Across and up; the verges slope down into the ground.
    constexpr std::array<Vec2, 4> kSection{
        {{-kEdge - 1.5f, -0.4f}, {-kEdge - 0.3f, 0}, {kEdge + 0.3f, 0}, {kEdge + 1.5f, -0.4f}}};
    MeshBuilder& mesh = works.ground.Around(works.road.center.PointAt(from)).Mesh(Finish::Asphalt);
    // The mesh may already hold other lengths, so indices count from here.
    const auto first = static_cast<uint32_t>(mesh.VertexCount());
    for (const float along : {from, to}) {
        const Pose pose = works.road.center.PoseAt(along);
        // The shade depends only on the distance along the road, so two lengths agree where they
        // meet.
        const Color damp = Grey(0.84f + 0.25f * PerlinNoise(along / 23, 0.5f));
        for (const Vec2 point : kSection) {
            // u runs from 0 to 1 over the section with its verges. v uses the distance from the
            // start of the road, not of this length, which keeps the texture unbroken.
            mesh.AddVertex(pose.TransformPoint({point, 0}), kUp,
                           {InverseLerp(kSection.front().x, kSection.back().x, point.x), along / kGravelTile}, damp);
        }
    }
    // Vertex i + 4 is the same point of the section at the far end. With first at 0, the first
    // strip is 0, 4, 5 and 0, 5, 1.
    for (uint32_t i = first; i < first + 3; ++i) {
        mesh.AddTriangle(i, i + 4, i + 5);
        mesh.AddTriangle(i, i + 5, i + 1);
    }
}

// A four-sided post. The dark foot goes 0.4 below the ground and meets the white part at the same
// radius, 0.18, so there is no step.
Prop GuardStone() {
    Prop stone;
    Trim(stone, kSoot).Lathe({{{0.21f, -0.4f}, {0.18f, 0.3f}}}, 4, Shading::Flat);
    Trim(stone, kWhitewash)
        .Uv(EmblemUv(Emblem::Floodlit))
        .Lathe({{{0.18f, 0.3f}, {0.15f, 0.8f}, {0, 0.9f}}}, 4, Shading::Flat);
    return stone;
}

/// Points to the viewer's right for a `direction` of 1, and to the left for -1.
Prop Chevron(float direction) {
    Prop sign;
    AddRod(Trim(sign, kConcrete), {0, 0, 0.08f}, {0, 2, 0.08f}, 0.06f);
    Painted(sign, kSignalYellow).Uv(EmblemUv(Emblem::Floodlit)).Box({0, 2.1f, 0}, {1.1f, 1.2f, 0.06f});
    // The arrow is two slanted bars that meet at the tip. A flip of -1 mirrors the upper bar into
    // the lower one, and direction mirrors both sideways.
    MeshBuilder& mesh = Painted(sign, kSoot);
    for (const float flip : {1.0f, -1.0f}) {
        const auto at = mesh.At({0, 2.1f, -0.06f}, kNoRotation, {direction, flip, 1});
        mesh.Quad({0, 0, 0}, {-0.4f, 0.5f, 0}, {0, 0.5f, 0}, {0.4f, 0, 0});
    }
    return sign;
}

// Walks the road in steps of 3 metres and decides for each side alone. A bend of 2 gives 2 on side
// -1, which gets a wall, and -2 on side 1, which keeps its stones.
void FurnishRoad(HillWorks& works) {
    constexpr float kStep = 3;
    const Prop stone = GuardStone();
    for (int i = 0; i * kStep < works.road.center.Length(); ++i) {
        const float along = i * kStep;
        // AddBridge puts up its own rails.
        if (works.IsBridge(along)) continue;
        const float bend = works.road.BendAt(along);
        for (const float side : {-1.0f, 1.0f}) {
            const Pose pose = works.Roadside(along, side * kFurnitureLine);
            if (-side * bend < kTightBend) {
                // Stones stand at every second step, 6 metres apart.
                if (i % 2 == 0) works.props.Place(stone, pose);
                continue;
            }
            // Each piece ends where the next step's piece begins, and the colours alternate
            // between them.
            AddLowWall(works.props.Around(pose.position), pose.position,
                       works.Roadside(along + kStep, side * kFurnitureLine).position, 0.75f, Strip::Stone,
                       i % 2 == 0 ? kWhitewash : kSignalRed);
            // An arrow at every third step, 9 metres apart and 0.6 behind the wall, since forward
            // in a roadside pose leads away from the road.
            if (i % 3 == 0) works.props.Place(Chevron(-side), pose * Pose{kForward * 0.6f, Yaw(-side * 50)});
        }
    }
}

// Lays the squares flat and centred on the origin, row by row. With 12 columns, index 14 is column
// 2 of row 1, an odd sum, and so dark.
void AddChequers(MeshBuilder& mesh, IVec2 squares, float size) {
    for (int i = 0; i < squares.x * squares.y; ++i) {
        const IVec2 square{i % squares.x, i / squares.x};
        const Vec2 corner = (Vec2{square} - Vec2{squares} / 2.0f) * size;
        AddFloor(mesh.Paint((square.x + square.y) % 2 == 0 ? kWhitewash : kSoot), {corner, corner + size}, 0);
    }
}

/// High enough for the camera that follows the bus.
void AddArch(HillWorks& works, float along, Color paint, HillBoard word, HillBoard place) {
    // Measured from the middle of the road, so the pillars stand 1.3 beyond the edge.
    constexpr float kPillar = kEdge + 1.3f;
    constexpr float kClearance = 8;
    constexpr float kTop = kClearance + 2.3f;
    Prop arch;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 foot{side * kPillar, 0};
        // The stone base starts below the ground and ends at 1.6, where the white pillar takes
        // over.
        AddWalls(arch, Square(foot, 1.8f), {Strip::Stone, kConcrete, -kFooting, 1.6f, 1.8f});
        AddFloor(Painted(arch, kConcrete), Square(foot, 1.8f), 1.6f);
        AddBlock(Painted(arch, kWhitewash), Square(foot, 1.2f), 1.6f, kClearance);
        // At 0.7 in front of the middle, the boards just clear the face of the beam at 0.65.
        AddBoard(arch, {{side * 3.35f, kClearance + 1.4f, -0.7f}}, 6.2f, works.Board(side < 0 ? word : place));
        works.props.Place(Lantern(), works.Roadside(along - 4, side * (kPillar + 0.3f)));
    }
    const Rect beam{{-kPillar - 0.9f, -0.65f}, {kPillar + 0.9f, 0.65f}};
    // The box takes its centre and size: from 8 to 10.3 metres that is a centre at 9.15 and a
    // height of 2.3.
    Painted(arch, paint).Box({0, (kClearance + kTop) / 2, 0}, FromPlan(beam.Size(), kTop - kClearance));
    AddRoof(arch, beam, kTop, {.rise = 1.1f});
    {
        MeshBuilder& band = Painted(arch, kWhite);
        // AddChequers draws on the floor, so the frame is tipped upright. Two rows of 0.3 centred
        // at 8.3 cover the lowest 0.6 of the beam.
        const auto upright = band.At({0, kClearance + 0.3f, -0.7f}, Euler(-90, 0, 0));
        AddChequers(band, {46, 2}, 0.3f);
    }
    const Pose pose = works.road.center.PoseAt(along);
    works.props.Place(arch, pose);
    works.Clear(pose.position, kPillar + 3);

    MeshBuilder& line = works.props.Around(pose.position).Mesh(Finish::Markings);
    // Aimed at a point a metre ahead, so the chequers tilt with the road. The 2 centimetres of
    // lift keep them from flickering against the asphalt.
    const auto onRoad =
        line.At(pose.position + kUp * 0.02f, LookRotation(works.road.center.PointAt(along + 1) - pose.position));
    AddChequers(line, {12, 3}, HillRoad::kWidth / 12);
}

/// Two steel bows from which the deck hangs, on a stone pier at each end.
void AddBridge(HillWorks& works, float from, float to) {
    constexpr int kBays = 12;
    constexpr float kRise = 9.5f;
    constexpr float kPierDepth = 14;
    Prop& bridge = works.props.Around(works.road.center.PointAt((from + to) / 2));
    // The points come from the road itself, so the bridge follows its curve and gradient.
    const auto deck = [&](int bay, float side) {
        return works.Roadside(Lerp(from, to, static_cast<float>(bay) / kBays), side * (kEdge + 0.8f)).position;
    };
    const auto bow = [&](int bay, float side) {
        // A parabola over the deck: zero at bays 0 and 12, 7.125 at bay 3 and the full 9.5 at bay
        // 6.
        return deck(bay, side) + kUp * (4 * kRise * bay * (kBays - bay) / (kBays * kBays));
    };
    for (int bay = 0; bay < kBays; ++bay) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 near = deck(bay, side);
            const Vec3 far = deck(bay + 1, side);
            MeshBuilder& steel = Painted(bridge, kSignalRed);
            AddRod(steel, bow(bay, side), bow(bay + 1, side), 0.4f);
            AddRod(steel, near - kUp * 0.6f, far - kUp * 0.6f, 0.95f);
            // At bay 0 the bow touches the deck, and a hanger would have no length.
            if (bay > 0) AddRod(steel, near, bow(bay, side), 0.1f);
            for (const float rail : {0.65f, 1.15f})
                AddRod(Painted(bridge, kWhitewash), near + kUp * rail, far + kUp * rail, 0.07f);
        }
        // Ties join the bows at bays 4 to 8 only, where they are more than 8 metres above the
        // deck.
        if (std::abs(bay - kBays / 2) <= 2) AddRod(Painted(bridge, kSignalRed), bow(bay, -1), bow(bay, 1), 0.2f);
    }
    for (const float end : {from, to}) {
        Prop pier;
        AddWalls(pier, {{-kEdge - 1.8f, -3}, {kEdge + 1.8f, 3}}, {Strip::Stone, kConcrete, -kPierDepth, -0.35f, 5});
        for (const float side : {-1.0f, 1.0f}) {
            const Rect post = Square({side * (kEdge + 1), 0}, 1.5f);
            AddWalls(pier, post, {Strip::Stone, kConcrete, -1, 1.8f, 1.5f});
            AddFloor(Painted(pier, kWhitewash), post, 1.8f);
            // The lanterns stand 2 metres outside the span, before its start and after its end.
            works.props.Place(Lantern(), works.Roadside(end + (end == from ? -2 : 2), side * (kEdge + 1)));
        }
        works.props.Place(pier, works.road.center.PoseAt(end));
    }
    works.Clear(works.road.center.PointAt((from + to) / 2), (to - from) / 2 + 4);
}

}  // namespace

void BuildHillRoad(HillWorks& works) {
    const std::vector<float>& distances = works.road.center.Distances();
    // Starts at 1 because a length needs two distances; with fewer there is no road to lay.
    for (size_t i = 1; i < distances.size(); ++i) AddRoadLength(works, distances[i - 1], distances[i]);
    FurnishRoad(works);
    AddArch(works, HillRoad::kStartLine, Hex(0x188848), kStartWordBoard, kStartBoard);
    AddArch(works, works.road.FinishLine(), Hex(0x1860B8), kFinishWordBoard, kFinishBoard);
}

void BuildBridges(HillWorks& works) {
    // Holds the start of the bridge being crossed, and is empty on solid ground.
    std::optional<float> from;
    for (float along = 0; along < works.road.center.Length(); ++along) {
        // Nothing to do until the answer changes. Sampling each metre rounds ends up: a bridge
        // from 40.3 to 80.6 is built from 41 to 81.
        if (works.IsBridge(along) == from.has_value()) continue;
        if (from) AddBridge(works, *from, along);
        from = from ? std::nullopt : std::optional(along);
    }
}

}  // namespace busline::art
