/*
 * Makes the houses, warehouses and background buildings that line the streets. Each maker fills a
 * fresh prop on the order's plan, stacking walls from the ground up, then the roof and foundation,
 * and returns it with the height of its walls. Choices come from the caller's generator, and some
 * draws happen only in certain branches, so adding or moving one changes everything drawn later.
 * Projecting parts lie at negative z, in front of the plan.
 */
#include "art/city/buildings/building_parts.h"
#include "art/city/textures/sign_atlas.h"

namespace busline::art {
namespace {

/// A tiled lean-to on posts before the front.
void AddVeranda(Prop& prop, float left, float right, float reach, float height, Color roof) {
    // The roof climbs from height - 0.65 at its outer edge to height + 0.1 at the wall, and
    // overhangs the posts by 0.3.
    AddLeanTo(prop, {{left - 0.2f, -reach - 0.3f}, {right + 0.2f, 0}}, height - 0.65f, height + 0.1f,
              StripUv(Strip::RoofTiles, 0, (right - left) / 2), roof);
    // At least one gap is kept, as the count is a divisor below. On a villa 10 wide the veranda is
    // 7.2 long: 7.2 / 3 rounds to 2 gaps, so three posts.
    const int gaps = std::max(1, RoundToInt((right - left) / 3));
    for (int i = 0; i <= gaps; ++i) {
        const float x = Lerp(left, right, static_cast<float>(i) / gaps);
        // Feet go 0.6 below the floor so that posts still meet falling ground. With a reach of 2
        // the roof has risen about 0.1 at the posts, which is where they stop.
        AddRod(Trim(prop, kWhitewash), {x, -0.6f, -reach}, {x, height - 0.55f, -reach}, 0.13f);
    }
}

// Takes the same parameters as AddChimney, because Warehouse picks one of the two functions and
// calls it through the choice.
void AddSilo(Prop& prop, Vec2 place) {
    MeshBuilder& mesh = Painted(prop, Hex(0xD8DCE0)).Uv(StripUv(Strip::Sheet, 0, 5));
    const auto at = mesh.At(FromPlan(place));
    mesh.Lathe({{{2.6f, 0}, {2.6f, 13}, {0, 15}}}, 9);
}

void AddChimney(Prop& prop, Vec2 place) {
    MeshBuilder& mesh = Painted(prop, Hex(0xC87050)).Uv(StripUv(Strip::Stone, 0, 2));
    const auto at = mesh.At(FromPlan(place));
    // Three pieces start at 4, 9 and 14, each beginning with the radius at which the last ended,
    // so the taper has no steps. Nothing is drawn below 4, which lies inside the warehouse, whose
    // walls are at least 6.2 high.
    for (float y = 4; y < 19; y += 5) mesh.Lathe({{{1.3f - y / 30, y}, {1.3f - (y + 5) / 30, y + 5}}}, 6);
}

}  // namespace

Building ArcadeHouse(const BuildingOrder& order, Rng& rng) {
    constexpr float kArcadeHeight = 4;
    const Rect plan = order.Plan();
    // Chosen before anything is built, as the veranda and the dormer borrow the roof's colour.
    const Roof roof = AnyTileRoof(plan, rng);
    Prop prop;
    AddWalls(prop, plan, {Strip::Arcade, order.plaster, 0, kArcadeHeight, 3.3f, rng.Int(0, 8)});
    const Strip windows = rng.Chance(0.5f) ? Strip::Arches : Strip::Shutters;
    const float height = AddStoreys(prop, plan, kArcadeHeight, order.storeys - 1, windows, order.plaster, rng);
    AddCornice(prop, plan, kArcadeHeight - 0.12f, kWhitewash, 0.35f);
    // A flush house falls through to the signboard. Of the others with an upper floor, half get a
    // balcony, 0.5 * 0.6 = 30% a veranda and the remaining 20% a board; with one storey it is 60%
    // and 40%.
    if (!order.isFlush && order.storeys > 1 && rng.Chance(0.5f)) {
        AddBalcony(prop, -order.width * 0.3f, order.width * 0.3f, kArcadeHeight + 0.2f,
                   rng.Chance(0.5f) ? kWhitewash : kTimber);
    } else if (!order.isFlush && rng.Chance(0.6f)) {
        AddVeranda(prop, plan.min.x + 0.4f, plan.max.x - 0.4f, 0.9f, kArcadeHeight - 0.15f, roof.color);
    } else {
        AddBoard(prop, {{0, kArcadeHeight - 0.6f, -0.4f}}, 3.6f, SignAtlas::NthShop(order.firstShop).board);
    }
    AddRoof(prop, plan, height, roof);
    prop.AddPatch(Finish::LightPool, {0, -1}, {order.width * 0.6f, 3}, kLampLight.WithAlpha(0.2f));
    if (rng.Chance(0.4f)) {
        // The dormer stands 0.3 in front of the wall and starts at the eaves, and its 4 of depth
        // runs back into the main roof.
        const Rect dormer{{-1.8f, -0.3f}, {1.8f, 4}};
        AddWalls(prop, dormer, {Strip::Arches, order.plaster, height, height + 2, 1.8f});
        AddRoof(prop, dormer, height + 2, {.color = roof.color, .rise = 1.1f, .overhang = 0.25f, .gables = kWhitewash});
    }
    AddFoundation(prop, plan, height);
    return {std::move(prop), height};
}

Building Villa(const BuildingOrder& order, Rng& rng) {
    const Rect plan = order.Plan();
    const Roof roof = AnyTileRoof(plan, rng);
    Prop prop;
    AddWalls(prop, plan, {Strip::Cottage, order.plaster, 0, kStoreyHeight, 3.2f, 3 * rng.Int(0, 2)});
    // This one choice decides the upper windows, whether a balcony or a veranda goes on the front,
    // and whether a flat terrace is possible, so that doors and balcony go together.
    const bool hasBalcony = order.storeys > 1 && rng.Chance(0.6f);
    const Strip windows = hasBalcony ? Strip::BalconyDoors : Strip::Shutters;
    const float height = AddStoreys(prop, plan, kStoreyHeight, order.storeys - 1, windows, order.plaster, rng);
    if (hasBalcony) {
        AddBalcony(prop, plan.min.x + 0.3f, plan.max.x - 0.3f, kStoreyHeight + 0.1f, kWhitewash);
    } else {
        AddVeranda(prop, -order.width * 0.36f, order.width * 0.36f, 2, kStoreyHeight - 0.1f, roof.color);
    }
    // Only villas with a balcony can have a terrace, which makes it 0.6 * 0.4 = 24% of those with
    // an upper floor. The tiled roof drawn above is then left unused.
    if (hasBalcony && rng.Chance(0.4f)) {
        AddRoofTerrace(prop, Grown(plan, 0.01f), height, order.plaster, rng);
    } else {
        AddRoof(prop, plan, height, roof);
    }
    AddFoundation(prop, plan, height);
    prop.AddPatch(Finish::LightPool, {0, -1.5f}, {4, 3}, kLampLight.WithAlpha(0.2f));
    return {std::move(prop), height};
}

Building Cottage(const BuildingOrder& order, Rng& rng) {
    // A cottage has one fixed height and takes no notice of the storeys ordered.
    constexpr float kHeight = 2.9f;
    const Rect plan = order.Plan();
    Prop prop;
    AddWalls(prop, plan, {Strip::Cottage, order.plaster, 0, kHeight, 2.7f, 3 * rng.Int(0, 2)});
    AddRoof(prop, plan, kHeight, rng.Chance(0.6f) ? AnyTileRoof(plan, rng) : AnySheetRoof(plan, order.plaster, rng));
    // The tank stands on the ground beside the right-hand wall, 0.9 outside the plan.
    if (rng.Chance(0.3f)) AddWaterTank(prop, {plan.max.x + 0.9f, -0.3f, 2}, rng);
    AddFoundation(prop, plan, kHeight);
    return {std::move(prop), kHeight};
}

Building Warehouse(const BuildingOrder& order, Rng& rng) {
    static constexpr uint32_t kCladding[]{0x78A8C8, 0xD8D0B8, 0x88B898, 0xD08860, 0xC0C8D0};
    constexpr float kPlinth = 1.6f;
    const Rect plan = order.Plan();
    // The height is drawn here and the ordered storeys are not used. At 6.2 the sheeting runs from
    // 1.6 to 4.7 with the glass above it; a taller shed lengthens only the sheeting.
    const float height = rng.Range(6.2f, 8);
    const Color cladding = Hex(rng.Pick(kCladding));
    Prop prop;
    AddWalls(prop, plan, {Strip::Stone, Hex(0xC88868), 0, kPlinth, 1.8f});
    AddWalls(prop, plan, {Strip::Sheet, cladding, kPlinth, height - 1.5f, 3.6f});
    AddWalls(prop, plan, {Strip::GlassBands, cladding, height - 1.5f, height, 2.4f});
    AddRoof(prop, plan, height, AnySheetRoof(plan, cladding, rng));
    // The door is set 0.08 before the wall so that it doesn't share its plane.
    AddPanel(Painted(prop, Hex(0x485C70)).Uv(StripUv(Strip::Sheet, 0, 1)), {-2.5f, -0.08f}, {2.5f, -0.08f}, 0, 4);
    AddBoard(prop, {{0, 5, -0.1f}}, 6.5f, SignAtlas::AnyFactory(rng));
    // Crates start at 4 to keep clear of the door, which ends at 2.5. A front 20 wide gets four,
    // at 4, 5.5, 7 and 8.5; one 10 wide gets none.
    for (float x = 4; x < plan.max.x - 1; x += 1.5f) {
        AddBlock(Trim(prop, Hex(0xD8BC88).Shaded(rng.Range(0.75f, 1))), Square({x, -1}, 1.3f), -0.3f,
                 rng.Range(0.6f, 2));
    }
    // The back left corner, 2 in from both walls. A silo of radius 2.6 bulges 0.6 through them,
    // while the chimney stays within.
    const Vec2 corner{plan.min.x + 2, plan.max.y - 2};
    if (rng.Chance(0.6f)) (rng.Chance(0.6f) ? AddSilo : AddChimney)(prop, corner);
    AddFoundation(prop, plan, height);
    prop.AddPatch(Finish::LightPool, {0, -2}, {6, 4}, Hex(0xD8E8FF, 0.25f));
    return {std::move(prop), height};
}

Building BackBuilding(const BuildingOrder& order, Rng& rng) {
    const Rect plan = order.Plan();
    Prop prop;
    // Starting from 0 makes the ground floor the same as those above, so all the ordered storeys
    // are stacked here.
    const float height = AddStoreys(prop, plan, 0, order.storeys, Strip::Windows, order.plaster, rng);
    AddRoof(prop, plan, height, rng.Chance(0.65f) ? AnyTileRoof(plan, rng) : AnySheetRoof(plan, order.plaster, rng));
    AddFoundation(prop, plan, height);
    return {std::move(prop), height};
}

}  // namespace busline::art
