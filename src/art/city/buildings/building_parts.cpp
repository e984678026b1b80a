/*
 * Adds the pieces that buildings share, such as storeys, balconies and roof terraces, to a `Prop`
 * that the caller owns. Plans are rectangles on the ground whose front is the `min.y` side, and
 * heights are in metres. Variety comes from the `Rng` passed in, so the number and order of draws
 * are part of the result: one more draw changes whatever is built later from the same generator.
 */
#include "art/city/buildings/building_parts.h"

#include "art/city/streets/street_props.h"

namespace busline::art {
namespace {

float ShorterSide(Rect plan) { return std::min(plan.Size().x, plan.Size().y); }

/// A deck that darkens towards the foot of its parapet.
void AddDeck(Prop& prop, Rect inner, float deck) {
    constexpr Color kDeck = Hex(0xACA498);
    constexpr Color kFoot = Hex(0x7C766E);
    constexpr float kReach = 1.4f;
    const Rect middle = Grown(inner, -kReach);
    MeshBuilder& mesh = Painted(prop, kDeck);
    // An area no more than 2.8 across has no middle left once 1.4 is taken from each side, so it
    // gets a plain floor.
    if (middle.Size().x <= 0 || middle.Size().y <= 0) {
        AddFloor(mesh, inner, deck);
        return;
    }
    AddFloor(mesh, middle, deck);
    const Vec2 uv = EmblemUv(Emblem::Plain).Center();
    const auto outer = Outline(inner);
    const auto within = Outline(middle);
    // Read after the middle floor has gone into the same mesh, so that the indices below start at
    // the ring's own vertices.
    const auto first = static_cast<uint32_t>(mesh.VertexCount());
    for (size_t i = 0; i < 4; ++i) {
        // Outer and inner corners alternate, dark then light, and the blend between their colours
        // makes the shading. The texture coordinate is the same throughout.
        mesh.AddVertex(FromPlan(outer[i], deck), kUp, uv, kFoot);
        mesh.AddVertex(FromPlan(within[i], deck), kUp, uv, kDeck);
    }
    for (uint32_t i = 0; i < 4; ++i) {
        // `a` and `b` are the outer corners of one side and the vertex after each is its inner
        // partner. The remainder closes the ring: for i = 3, `b` is the first corner again.
        const uint32_t a = first + 2 * i, b = first + 2 * ((i + 1) % 4);
        mesh.AddTriangle(a, b + 1, b);
        mesh.AddTriangle(a, a + 1, b + 1);
    }
}

}  // namespace

Color PlasterOf(DistrictStyle style, Rng& rng) {
    static constexpr uint32_t kPastels[]{0xFFE6A8, 0xFFC4A4, 0xB4E4D0, 0xB0D4F8,
                                         0xFFF6E4, 0xF8BCC0, 0xDCECA0, 0xD8C8F0};
    static constexpr uint32_t kBrights[]{0xFFD058, 0xFF9C70, 0x70D4C0, 0x80BCF8,
                                         0xF890A8, 0xB8E070, 0xFFF0D0, 0xFFB860};
    static constexpr uint32_t kLimewash[]{0xFFF8E8, 0xFFD878, 0xC8E0F0, 0xF4C088, 0xF0A088, 0xFFEEC4, 0xC8E4C0};
    // White stands twice among six entries, which gives it two chances in six from an even pick.
    static constexpr uint32_t kSeaside[]{0xFFFFFF, 0x90E0E8, 0xFFFFFF, 0x88C0F8, 0xFFE890, 0xFFB8A0};
    switch (style) {
        case DistrictStyle::Bazaar: return Hex(rng.Pick(kBrights));
        case DistrictStyle::OldTown: return Hex(rng.Pick(kLimewash));
        case DistrictStyle::Seaside: return Hex(rng.Pick(kSeaside));
        default: return Hex(rng.Chance(0.8f) ? rng.Pick(kPastels) : rng.Pick(kBrights));
    }
}

// Each storey gets its own random last value, so the floors need not look alike. Three storeys
// from 0.5 end at 0.5 + 3 * 3.1 = 9.8, the height to put a roof on; with no storeys `bottom` comes
// back unchanged.
float AddStoreys(Prop& prop, Rect plan, float bottom, int storeys, Strip strip, Color color, Rng& rng) {
    for (int i = 0; i < storeys; ++i, bottom += kStoreyHeight) {
        AddWalls(prop, plan, {strip, color, bottom, bottom + kStoreyHeight, 3.1f, rng.Int(0, 8)});
    }
    return bottom;
}

void AddCornice(Prop& prop, Rect plan, float height, Color color, float reach) {
    // The box is centred half its reach in front of the plan, so its back touches the wall. Its
    // ends stop 2 cm short of the corners.
    Trim(prop, color).Box({plan.Center().x, height, plan.min.y - reach / 2}, {plan.Size().x - 0.04f, 0.2f, reach});
}

// Works in a frame where the wall lies at z = 0 and the street towards negative z. The side along
// the wall gets no railing.
void AddBalcony(Prop& prop, float left, float right, float height, Color color) {
    constexpr float kReach = 1.1f;
    const Course railing{Strip::Railing, color, height, height + 0.95f, 1.7f, 0, Detail::Near};
    const Vec2 corners[]{{left, 0}, {left, -kReach}, {right, -kReach}, {right, 0}};
    for (size_t i = 1; i < std::size(corners); ++i) {
        // Walls face one way, so each railing is added in both directions to be seen from the
        // balcony as well as from the street.
        AddWall(prop, corners[i - 1], corners[i], railing);
        AddWall(prop, corners[i], corners[i - 1], railing);
    }
    // The slab's top is level with `height`. It stands out 8 cm past the railing and reaches 8 cm
    // into the wall, so no slit shows there.
    Trim(prop, kWhitewash)
        .Box({(left + right) / 2, height - 0.08f, -kReach / 2}, {right - left + 0.16f, 0.16f, kReach + 0.16f});
}

void AddWaterTank(Prop& prop, Vec3 foot, Rng& rng) {
    AddBlock(Painted(prop, kConcrete), Square(ToPlan(foot), 1.1f), foot.y, foot.y + 1.3f);
    MeshBuilder& mesh = Painted(prop, rng.Chance(0.6f) ? Hex(0x56606E) : Hex(0x2C70C8));
    const auto at = mesh.At(foot + kUp * 1.3f);
    // Pairs of radius and height: a straight side up to 1.2, then a cone that closes at 1.6.
    mesh.Lathe({{{0.8f, 0}, {0.8f, 1.2f}, {0, 1.6f}}}, 6);
}

void AddRoofTerrace(Prop& prop, Rect plan, float height, Color color, Rng& rng) {
    constexpr float kParapet = 0.28f;
    const float top = height + rng.Range(0.6f, 1);
    // Sunk below the parapet, the deck reads from above as a roof and not as the lid of a box.
    const float deck = top - 0.5f;
    // The top is at least 0.6 above `height`, so the deck, 0.5 lower, still lies above the
    // storeys.
    const Strip strip = rng.Chance(0.35f) ? Strip::Railing : Strip::Plaster;
    const Rect inner = Grown(plan, -kParapet);
    AddWalls(prop, plan, {strip, color, height, top, 1.8f});
    // The parapet's inner faces: the outline walked backwards faces in.
    const auto corners = Outline(inner);
    for (size_t i = 1; i < corners.size(); ++i) {
        AddWall(prop, corners[i], corners[i - 1], {strip, color.Shaded(0.8f), deck, top, 1.8f});
    }
    MeshBuilder& coping = Painted(prop, kWhitewash);
    // The front and back bands take the full width and the side bands fit between them, so no two
    // overlap at a corner.
    for (const Rect band : {Rect{plan.min, {plan.max.x, inner.min.y}}, Rect{{plan.min.x, inner.max.y}, plan.max},
                            Rect{{plan.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
                            Rect{{inner.max.x, inner.min.y}, {plan.max.x, inner.max.y}}}) {
        AddFloor(coping, band, top);
    }
    AddDeck(prop, inner, deck);
    AddCornice(prop, plan, height, kWhitewash, 0.5f);

    // The plan should be more than 3.6 each way, or the yard's minimum passes its maximum. The
    // tank stands towards the front and the stair house at the back.
    const Rect yard = Grown(plan, -1.8f);
    AddWaterTank(prop, {rng.Range(yard.min.x, yard.max.x), deck, yard.min.y + rng.Range(0, 2)}, rng);
    if (rng.Chance(0.4f)) {
        const Rect stairs = Square({yard.min.x, yard.max.y}, 3);
        AddWalls(prop, stairs, {Strip::Plaster, color, deck, top + 2.3f});
        AddRoof(prop, stairs, top + 2.3f, AnySheetRoof(stairs, color, rng));
    } else if (plan.Size().y > 9 && rng.Chance(0.25f)) {
        prop.Add(Billboard(rng, 3), {FromPlan(plan.Center(), deck), Yaw(rng.Chance(0.5f) ? 60 : -60)});
    }
}

// The last value grows with the shorter side, which keeps the slope alike on small and large
// plans: 10 across gives 2.8 to 3.6.
Roof AnyTileRoof(Rect plan, Rng& rng) {
    return {Strip::RoofTiles, Lerp(kTerracotta, Hex(0xA84C34), rng.Value()),
            ShorterSide(plan) * rng.Range(0.28f, 0.36f)};
}

Roof AnySheetRoof(Rect plan, Color gables, Rng& rng) {
    static constexpr uint32_t kSheets[]{0xB8C0C8, 0x4C8CC0, 0x58A078, 0xB8583C, 0xA0A8B0};
    return {Strip::Sheet, Hex(rng.Pick(kSheets)), ShorterSide(plan) * 0.2f, 0.4f, gables};
}

}  // namespace busline::art
