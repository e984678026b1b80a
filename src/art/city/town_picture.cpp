/*
 * Paints the town as a flat map, from the ground up. Land and water are coloured pixel by pixel,
 * then roofs, railway, kerbs and roads are drawn over them as lines. Later strokes cover earlier
 * ones, so the order of the loops is the order of the layers.
 */
#include "art/city/plan/terrain.h"
#include "art/city/town_art.h"
#include "art/tools/painter.h"

namespace busline::art {
namespace {

constexpr float kPixelsPerMetre = 1.6f;
constexpr float kFieldSize = 70;
/// The woods begin up to this many metres beyond the bounds.
constexpr float kWoodsEdge = 50;
constexpr Color kWoods = Hex(0x1D4236);
constexpr Color kLand = Hex(0x2C6046);
constexpr Color kFields = Hex(0x376F4B);
constexpr Color kWater = Hex(0x1F6FA8);
constexpr Color kSand = Hex(0xB5A270);
constexpr Color kRoofs[] = {Hex(0x7C9488), Hex(0x94A294), Hex(0xA08670)};
constexpr Color kRoadEdge = Hex(0x16222E);
constexpr Color kRoad = Hex(0xD9E1EC);

Color LandColor(const MapLayout& layout, Vec2 place) {
    const float patch = PerlinNoise(place.x / kFieldSize, place.y / kFieldSize);
    const float outside = Distance(place, glm::clamp(place, layout.bounds.min, layout.bounds.max));
    // With a noise value of 0.4 the woods start 20 m outside the bounds and are full at 22 m.
    // Inside the bounds `outside` is 0.
    const Color green = Lerp(Lerp(kLand, kFields, (patch - 0.55f) * 40), kWoods, (outside / kWoodsEdge - patch) * 25);
    const Color land = Lerp(green, kSand, kBeachWidth - DistanceFromSea(layout, place));
    // Water is blended in last, over the first metre of land, so it wins over sand.
    return Lerp(kWater, land, DistanceFromWater(layout, place));
}

}  // namespace

Rect TownPictureArea(const MapLayout& layout) {
    // Farther out there are only woods and sea, which the picture's clamped edge continues.
    const Vec2 corner = layout.bounds.min - kWoodsEdge;
    // Rounds up to whole pixels and widens the area to match: 1101 m would need 1761.6 pixels, so
    // it becomes 1762 pixels and 1101.25 m.
    const Vec2 pixels = glm::ceil((layout.bounds.Size() + 2 * kWoodsEdge) * kPixelsPerMetre);
    return {corner, corner + pixels / kPixelsPerMetre};
}

Bitmap PaintTownPicture(const MapLayout& layout, const RoadNetwork& network, const TownArt& art) {
    const Rect area = TownPictureArea(layout);
    // Rounds because the product may fall just short of a whole number, which the cast would cut
    // down.
    const IVec2 size{glm::round(area.Size() * kPixelsPerMetre)};
    Bitmap picture = Shade(size.x, size.y, [&](Vec2 uv) { return LandColor(layout, area.min + area.Size() * uv); });
    const auto line = [&](Vec3 from, Vec3 to, float width, Color color) {
        const auto pixel = [&](Vec3 point) {
            // Pixel rows count downwards from the greatest z.
            return Vec2{point.x - area.min.x, area.max.y - point.z} * kPixelsPerMetre;
        };
        DrawLine(picture, pixel(from), pixel(to), width * kPixelsPerMetre, color);
    };
    const auto stroke = [&](const Path& path, float width, Color color) {
        for (size_t i = 1; i < path.Points().size(); ++i) line(path.Points()[i - 1], path.Points()[i], width, color);
    };

    size_t painted = 0;
    for (const Plot& building : art.buildings) {
        constexpr float kPen = 1.5f;
        const Color roof = kRoofs[painted++ % std::size(kRoofs)];
        // Hatches the roof with overlapping strokes, inset by the pen. A building 6 m wide gets
        // six, from -1.5 to 2.25; one under 2.25 m gets none.
        for (float x = kPen - building.width / 2; x <= building.width / 2 - kPen / 2; x += kPen / 2) {
            line(building.pose.TransformPoint({x, 0, kPen}),
                 building.pose.TransformPoint({x, 0, building.depth - kPen / 2}), kPen, roof);
        }
    }
    // Without a railway the condition fails at once, so `railwayZ` is not read.
    for (float x = area.min.x; layout.railwayZ && x < area.max.x; x += 12) {
        line({x, 0, *layout.railwayZ}, {x + 12, 0, *layout.railwayZ}, 4, kRoadEdge);
        if (x + 12 < area.max.x) line({x + 3, 0, *layout.railwayZ}, {x + 8, 0, *layout.railwayZ}, 2, kRoad);
    }
    // All kerbs come before any lane, so that road surfaces cover the dark edges where streets
    // meet.
    for (const Path& kerb : network.kerbs) stroke(kerb, 6, kRoadEdge);
    for (const RoadNetwork::Lane& lane : network.lanes) stroke(lane.path, 8, kRoad);
    for (const RoadNetwork::Turn& turn : network.turns) stroke(turn.path, 8, kRoad);
    return picture;
}

}  // namespace busline::art
