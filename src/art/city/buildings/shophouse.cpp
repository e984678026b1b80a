/*
 * Makes a shophouse: a row of shop fronts at street level, upper storeys with one kind of window,
 * and a roof to suit. The window strip is drawn first, because the hanging sign, balconies, ledges
 * and roof all depend on it. Ground floor, fascia and upper floors meet at the shared heights
 * kShopHeight and kFasciaTop, so moving either moves everything above. Draws are made only where a
 * feature is possible, so a change in one branch alters later choices from the same generator.
 */
#include "art/city/buildings/building_parts.h"
#include "art/city/textures/sign_atlas.h"
#include "art/nature/plants.h"

namespace busline::art {
namespace {

constexpr float kShopHeight = 3.1f;
constexpr float kFasciaTop = 4.5f;
constexpr float kShopWidth = 5.6f;
constexpr Color kAccents[]{kWhitewash, kWhitewash, Hex(0xC85840), Hex(0x3878A8), Hex(0x48886C), Hex(0xE8A838)};

void AddAwning(Prop& prop, float left, float right, Rng& rng) {
    constexpr float kReach = 1.35f;
    constexpr float kHem = 2.6f;
    const bool isCloth = rng.Chance(0.75f);
    // The strip holds one awning pattern per unit. Taking 0.96 of it from 0.02 in keeps the
    // neighbouring patterns from showing at the edges.
    const Rect uv = isCloth ? StripUv(Strip::Awnings, static_cast<float>(rng.Int(0, kAwningCount)) + 0.02f, 0.96f)
                            : StripUv(Strip::Sheet, 0, 2);
    AddLeanTo(prop, {{left, -kReach}, {right, 0}}, kHem, kShopHeight + 0.1f, uv, isCloth ? kWhite : Hex(0x78A8C8));
    if (!isCloth) return;
    // Cloth also hangs 0.25 below the hem as a valance, made two-sided because it is seen from
    // under the awning too.
    AddTwoSided(Trim(prop, kWhite).Uv(uv), {left, kHem - 0.25f, -kReach}, {left, kHem, -kReach}, {right, kHem, -kReach},
                {right, kHem - 0.25f, -kReach});
}

/// A stand of fruit, a potted plant or some crates, set out against the wall.
void AddWares(Prop& prop, float x, Trade trade, Rng& rng) {
    if (trade == Trade::Fruiterer) {
        AddBlock(Trim(prop, kWhite).Uv(EmblemUv(Emblem::Fruit)), {{x - 0.7f, -0.7f}, {x + 0.7f, 0}}, 0, 0.75f);
        return;
    }
    // What is left after this case is the grocer and the ironmonger, who get the crates below.
    if (trade != Trade::Grocer && trade != Trade::Ironmonger) {
        AddBlock(Trim(prop, kTerracotta), Square({x, -0.45f}, 0.55f), 0, 0.55f);
        prop.Add(Bush(rng), {{x, 0.65f, -0.45f}}, 0.55f);
        return;
    }
    const Color color = rng.Pick(kAccents);
    AddBlock(Trim(prop, color), Square({x, -0.4f}, 0.6f), 0, 0.95f);
    AddBlock(Trim(prop, Hex(0xC8A068)), Square({x + 0.7f, -0.35f}, 0.6f), 0, 0.5f);
}

void AddShop(Prop& prop, const BuildingOrder& order, float left, float right, const SignAtlas::Shop& shop, Rng& rng) {
    const float middle = (left + right) / 2;
    // The front takes only 30% of the plaster's colour, so that the shop's own picture stays
    // clear.
    AddPanel(Painted(prop, Lerp(kWhite, order.plaster, 0.3f)).Uv(ShopFrontUv(shop.trade)), {left, 0}, {right, 0}, 0,
             kShopHeight);

    // The board is centred on the fascia between 3.1 and 4.5, a little above its middle. It leaves
    // 0.15 free at each side of the shop and is at most 5 wide.
    AddBoard(prop, {{middle, (kShopHeight + kFasciaTop) / 2 + 0.04f, -0.1f}}, std::min(right - left - 0.3f, 5.0f),
             shop.board);
    prop.AddPatch(Finish::LightPool, {middle, -1.2f}, {4.5f, 3.2f}, kLampLight.WithAlpha(0.26f));
    // Awnings and wares would stand out over the pavement, so a flush shop is finished here.
    if (order.isFlush) return;
    if (rng.Chance(0.75f)) AddAwning(prop, left + 0.15f, right - 0.15f, rng);
    // The range leans to the left because a crate may stand another 0.7 to the right.
    if (rng.Chance(0.5f)) AddWares(prop, middle + rng.Range(-1.5f, 1), shop.trade, rng);
}

void AddGroundFloor(Prop& prop, const BuildingOrder& order, Rng& rng) {
    const Rect plan = order.Plan();
    // At least one shop is kept, as the count is a divisor. A front 10 wide gives 1.79, rounded to
    // two shops of 5 each.
    const int shops = std::max(1, RoundToInt(order.width / kShopWidth));
    const auto edge = [&](int i) { return Lerp(plan.min.x, plan.max.x, static_cast<float>(i) / shops); };
    for (int i = 0; i < shops; ++i) {
        AddShop(prop, order, edge(i), edge(i + 1), SignAtlas::NthShop(order.firstShop + i), rng);
    }

    // The shop panels already form the front, so only the other three sides need walls. They are
    // walked on round the plan from where the front ends.
    const Course sides{Strip::Cottage, order.plaster, 0, kShopHeight, 3.4f, 2};
    AddWall(prop, {plan.max.x, 0}, plan.max, sides);
    AddWall(prop, plan.max, {plan.min.x, plan.max.y}, sides);
    AddWall(prop, {plan.min.x, plan.max.y}, plan.min, sides);
    AddWalls(prop, plan, {Strip::Plaster, order.plaster, kShopHeight, kFasciaTop});
}

void DressUpperFloors(Prop& prop, const BuildingOrder& order, Strip windows, Color accent, Rng& rng) {
    const Rect plan = order.Plan();
    const float top = kFasciaTop + kStoreyHeight * (order.storeys - 1);
    // Stopping 1 short of the top keeps rounding in the repeated sum from dressing the roof line
    // as one more floor. With one storey the loop doesn't run.
    for (float floor = kFasciaTop; floor < top - 1; floor += kStoreyHeight) {
        if (windows == Strip::BalconyDoors) {
            AddBalcony(prop, plan.min.x + 0.4f, plan.max.x - 0.4f, floor + 0.15f, accent);
            continue;
        }
        AddCornice(prop, plan, floor + 0.05f, accent, windows == Strip::Windows ? 0.55f : 0.25f);
        // Arched fronts never get an air cooler; other floors without balconies get one 35% of the
        // time.
        if (windows == Strip::Arches || !rng.Chance(0.35f)) continue;
        Trim(prop, kWhite)
            .Uv(EmblemUv(Emblem::AirCooler))
            .Box({rng.Range(-0.4f, 0.4f) * order.width, floor + 0.5f, -0.2f}, {0.9f, 0.6f, 0.4f});
    }
    if (order.storeys < 2 || rng.Chance(0.5f)) return;
    // The pilasters are 0.36 wide, so 0.19 in from the edge keeps their outer faces 0.01 within
    // the side walls.
    for (const float x : {plan.min.x + 0.19f, plan.max.x - 0.19f})
        AddBlock(Trim(prop, accent), Square({x, 0}, 0.36f), 0, top);
}

}  // namespace

Building Shophouse(const BuildingOrder& order, Rng& rng) {
    // Balcony doors are listed twice to come up twice as often on low buildings.
    static constexpr Strip kLow[]{Strip::Windows, Strip::Shutters, Strip::BalconyDoors, Strip::Arches,
                                  Strip::BalconyDoors};
    static constexpr Strip kTall[]{Strip::Windows, Strip::GlassBands, Strip::BalconyDoors};
    const Strip windows = order.storeys > 3 ? rng.Pick(kTall) : rng.Pick(kLow);
    const Rect plan = order.Plan();

    Prop prop;
    AddGroundFloor(prop, order, rng);
    // The sign is turned to face along the street and, centred at -1.2 and 2.4 long, reaches from
    // the wall to 2.4 out. Balconies would be in its way, so it is left off beside them.
    if (order.storeys > 1 && windows != Strip::BalconyDoors && !order.isFlush && rng.Chance(0.7f)) {
        AddBoard(prop, {{plan.min.x + 0.7f, 5.4f, -1.2f}, Yaw(90)}, 2.4f, SignAtlas::NthShop(order.firstShop).board,
                 true);
    }
    const float height = AddStoreys(prop, plan, kFasciaTop, order.storeys - 1, windows, order.plaster, rng);
    // One accent is drawn for the whole building, so ledges, balconies and pilasters match.
    DressUpperFloors(prop, order, windows, rng.Pick(kAccents), rng);
    // Windows choose the roof even on a single storey, where none are built. Above three storeys
    // neither of these strips can be drawn and sheet is ruled out, so tall buildings end in a
    // terrace.
    if (windows == Strip::Shutters || windows == Strip::Arches) {
        AddRoof(prop, plan, height, AnyTileRoof(plan, rng));
    } else if (order.storeys <= 2 && rng.Chance(0.6f)) {
        AddRoof(prop, plan, height, AnySheetRoof(plan, order.plaster, rng));
    } else {
        AddRoofTerrace(prop, plan, height, order.plaster, rng);
    }
    AddFoundation(prop, plan, height);
    return {std::move(prop), height};
}

}  // namespace busline::art
