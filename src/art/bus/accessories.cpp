/*
 * Builds the meshes of the parts that can be fitted to a bus. A table maps category and variant to
 * an id and a function, which `BusPart` runs on an empty builder. Colours are painted into the
 * mesh, so one gloss material serves a whole part. Bumpers and grills take their measures from the
 * `BusDesign` directly, while mirrors and flaps are drawn round a local origin, and a template
 * puts them in place on both sides.
 */
#include "art/bus/accessories.h"

#include "art/bus/body/pieces.h"
#include "art/tools/models.h"

namespace busline::art {
namespace {

constexpr Color kGold = Hex(0xF0BE3C);
constexpr Color kRed = Hex(0xD8232A);
constexpr Color kMirrorGlass = Hex(0xA8CFE6);

/// Wraps a rail round both ends. `bottom` and `top` are measured from the bumper's middle.
void AddBumperRails(MeshBuilder& mesh, const BusDesign& design, float bottom, float top, float depth) {
    // The body's outline, moved to the front of the face, so that the rail sits as far forward as
    // the grill does.
    ShellShape shape = design.shell.shape;
    shape.front = design.Face().shape.front;
    const Shell outline(shape);
    const Vec2 heights = design.BumperHeight() + Vec2{bottom, top};
    // Without a bonnet the rail runs 0.1 past the end of the front corner. With one it stops 0.25
    // short, and the box below adds a straight bar across the nose.
    const float reach = outline.FrontCornerEnd() - (design.bonnet ? 0.25f : -0.1f);
    outline.AddRail(mesh, {{-reach, heights[0]}, {reach, heights[1]}}, depth);
    if (design.bonnet) mesh.Box({0, (heights[0] + heights[1]) / 2, shape.front - 0.14f}, {1.8f, top - bottom, 0.12f});
    const float rearReach = shape.halfWidth + 0.35f;
    outline.AddRail(mesh, outline.OnRear(-rearReach, rearReach, heights[0], heights[1]), depth);
}

// The chrome strip is 0.025 deeper than the dark rail, or it would be buried in it.
void StockBumpers(MeshBuilder& mesh, const BusDesign& design) {
    AddBumperRails(mesh.Paint(Hex(0x2A2D35)), design, -0.16f, 0.13f, 0.1f);
    AddBumperRails(mesh.Paint(kChrome), design, -0.02f, 0.03f, 0.125f);
}

// Two rails with a gap of 0.02 between them. The second call sets no colour and keeps the chrome
// of the first.
void ChromeBumpers(MeshBuilder& mesh, const BusDesign& design) {
    AddBumperRails(mesh.Paint(kChrome), design, -0.16f, -0.02f, 0.13f);
    AddBumperRails(mesh, design, 0, 0.14f, 0.13f);
    for (const float z : {design.Face().shape.front + 0.11f, design.shell.shape.rear - 0.14f}) {
        mesh.Mirrored(
            [&] { mesh.Paint(kGold).BevelledBox({0.46f, design.BumperHeight(), z}, {0.11f, 0.44f, 0.14f}, 0.04f); });
    }
}

void BullBar(MeshBuilder& mesh, const BusDesign& design) {
    AddBumperRails(mesh.Paint(kRubber), design, -0.16f, 0.13f, 0.11f);
    // `at` holds the local frame for as long as it lives, so it needs a name. The rails above are
    // in the bus's frame and must come before it.
    const auto at = mesh.At({0, design.BumperHeight(), design.Face().shape.front + 0.2f});
    mesh.Mirrored([&] {
        // Half of the bar: both pipes have an end at x = 0, where the reflected half meets them.
        mesh.Paint(kChrome).Pipe(
            {{0.5f, -0.1f, -0.15f}, {0.5f, 0, 0}, {0.5f, 0.56f, 0}, {0.38f, 0.68f, 0}, {0, 0.68f, 0}}, 0.04f, 6);
        mesh.Pipe({{0, 0.2f, 0}, {0.9f, 0.2f, -0.04f}, {1.08f, 0.14f, -0.16f}, {1.08f, -0.05f, -0.22f}}, 0.035f, 6);
        mesh.Paint(kHandrail).Tube({0.24f, 0.34f, -0.03f}, {0.24f, 0.34f, 0.06f}, 0.07f, 0.1f, 10);
    });
}

// The red lip overlaps the white rail by 0.06 in height, and shows because it is twice as deep.
void RacingBumpers(MeshBuilder& mesh, const BusDesign& design) {
    AddBumperRails(mesh.Paint(kWhite), design, -0.26f, 0.14f, 0.1f);
    AddBumperRails(mesh.Paint(kRed), design, -0.3f, -0.2f, 0.2f);
    for (const float z : {design.Face().shape.front + 0.03f, design.shell.shape.rear - 0.07f}) {
        mesh.Mirrored([&] { mesh.Paint(kRubber).Box({0.6f, design.BumperHeight() - 0.04f, z}, {0.42f, 0.14f, 0.1f}); });
    }
}

/// Adds the grill's surround and dark mouth, and gives the mouth.
Rect AddGrillMouth(MeshBuilder& mesh, const BusDesign& design, Color surround) {
    // The mouth is 0.92 by 0.52, and the rectangle returned is 0.04 smaller on each side, 0.84 by
    // 0.44, which keeps the bars off its edge. The lifts rise from surround (0.012) to mouth
    // (0.02) to bars (0.03 and more), so that no two layers fight for the same depth.
    const float bottom = design.BumperHeight() + 0.2f;
    const Rect mouth{{-0.46f, bottom}, {0.46f, bottom + 0.52f}};
    design.Face().AddPatch(mesh.Paint(surround), Grown(mouth, 0.04f), 0.012f, 0.12f);
    design.Face().AddPatch(mesh.Paint(kChassis), mouth, 0.02f, 0.09f);
    return Grown(mouth, -0.04f);
}

// The pose follows the face, so the badge stands square on a sloping front, from 0.02 to 0.06 off
// it.
void AddBadge(MeshBuilder& mesh, const BusDesign& design, Vec2 place, float radius, Color color) {
    const Pose pose = design.Face().PoseAt(place, 0.02f);
    mesh.Paint(color).Tube(pose.position, pose.TransformPoint({0, 0, 0.04f}), radius, radius * 0.8f, 8);
}

void StockGrill(MeshBuilder& mesh, const BusDesign& design) {
    const Rect mouth = AddGrillMouth(mesh, design, kChrome);
    // Five bars fit: the last starts 0.39 above the bottom of the 0.44 high mouth and ends at
    // 0.42.
    for (float y = mouth.min.y + 0.03f; y < mouth.max.y; y += 0.09f) {
        design.Face().AddPatch(mesh.Paint(kChrome), {{mouth.min.x, y}, {mouth.max.x, y + 0.03f}}, 0.03f);
    }
    AddBadge(mesh, design, mouth.Center(), 0.09f, kGold);
}

void WaterfallGrill(MeshBuilder& mesh, const BusDesign& design) {
    const Rect mouth = AddGrillMouth(mesh, design, kWhite);
    // Eleven bars of 0.04 with equal gaps; the last one ends level with the mouth's edge.
    for (float s = mouth.min.x; s < mouth.max.x; s += 0.08f) {
        design.Face().AddRail(mesh.Paint(kChrome), {{s, mouth.min.y}, {s + 0.04f, mouth.max.y}}, 0.05f);
    }
}

void SunburstGrill(MeshBuilder& mesh, const BusDesign& design) {
    const Rect mouth = AddGrillMouth(mesh, design, kGold);
    const Vec2 sun{0, mouth.min.y + 0.06f};
    for (int degrees = -90; degrees <= 90; degrees += 18) {
        const float angle = static_cast<float>(degrees) * kDegToRad;
        // Clamped on each axis by itself. The upright ray would end 0.56 above the mouth's bottom
        // and is cut to 0.44; the level ones are cut from 0.5 to 0.42.
        const Vec2 tip = glm::clamp(sun + Vec2{std::sin(angle), std::cos(angle)} * 0.5f, mouth.min, mouth.max);
        mesh.Paint(kGold).Pipe({design.Face().At(sun, 0.035f), design.Face().At(tip, 0.035f)}, 0.018f);
    }
    // Hides the point where the rays meet: it stands 0.06 off the face, and they reach about
    // 0.053.
    AddBadge(mesh, design, sun + Vec2{0, 0.02f}, 0.13f, kRed);
}

void RallyGrill(MeshBuilder& mesh, const BusDesign& design) {
    const Rect mouth = AddGrillMouth(mesh, design, kRed);
    for (const float y : {mouth.min.y + 0.02f, mouth.max.y - 0.05f}) {
        design.Face().AddPatch(mesh.Paint(kRed), {{mouth.min.x, y}, {mouth.max.x, y + 0.03f}}, 0.03f);
    }
    // Centres 0.27 apart with a radius of 0.125 leave 0.02 between the lamps.
    for (const float s : {-0.27f, 0.0f, 0.27f}) AddBadge(mesh, design, {s, mouth.Center().y}, 0.125f, Hex(0xFFE98A));
}

/// The right pillar, level with the driver's eye.
Vec3 MirrorRoot(const BusDesign& design) {
    // Places along the shell are negative on the right side. `Mirrors` builds this side and
    // reflects it for the other.
    return design.shell.At({-design.shell.FrontCornerEnd() + 0.02f, design.DriverEye().y});
}

// The glass lies on the rear of the housing, whose back is at -0.04, so at -0.043 it just clears
// it. Being 0.05 smaller, it leaves a rim of 0.025 all round.
void AddMirrorHead(MeshBuilder& mesh, Vec3 center, Vec2 size, Color color) {
    const auto at = mesh.At(center, Yaw(18));
    mesh.Paint(color).BevelledBox(Vec3{0}, {size, 0.08f}, 0.025f);
    AddMirrorGlass(mesh, {0, 0, -0.043f}, size - 0.05f);
}

// A loop from the pillar, out past the head and back. `reach` must exceed half the head's height:
// the stock head is 0.38 high, and 0.24 clears its 0.19.
void AddMirrorBracket(MeshBuilder& mesh, Vec3 head, float reach) {
    mesh.Pipe({{-0.04f, reach + 0.06f, -0.02f},
               head + Vec3{0, reach, 0.05f},
               head + Vec3{0, -reach, 0.05f},
               {0, -reach - 0.1f, 0}},
              0.014f);
}

void StockMirror(MeshBuilder& mesh) {
    const Vec3 head{0.26f, -0.04f, 0.24f};
    AddMirrorBracket(mesh.Paint(kRubber), head, 0.24f);
    AddMirrorHead(mesh, head, {0.2f, 0.38f}, kRubber);
}

void RoundMirror(MeshBuilder& mesh) {
    const Vec3 head{0.28f, 0, 0.24f};
    AddMirrorBracket(mesh.Paint(kGold), head, 0.2f);
    mesh.Tube(head + kForward * 0.08f, head - kForward * 0.02f, 0.07f, 0.16f, 12);
    // Ends 0.006 behind the golden cone, and is narrower by 0.025, which leaves a golden rim.
    mesh.Paint(kMirrorGlass).Tube(head, head - kForward * 0.026f, 0.135f, 0.135f, 12);
}

void TwinMirror(MeshBuilder& mesh) {
    // The upper head ends 0.12 below `head` and the lower one starts 0.15 below it, so 0.03 stays
    // open between them.
    const Vec3 head{0.3f, -0.06f, 0.24f};
    AddMirrorBracket(mesh.Paint(kChrome), head, 0.36f);
    AddMirrorHead(mesh, head + kUp * 0.1f, {0.22f, 0.44f}, kChrome);
    AddMirrorHead(mesh, head - kUp * 0.24f, {0.22f, 0.18f}, kChrome);
}

void AntennaMirror(MeshBuilder& mesh) {
    // The arm ends at height 0.2, inside the head, whose top is at 0.26, so no gap shows at the
    // joint.
    mesh.Paint(kRed).Pipe({{-0.1f, 0.5f, -0.1f}, {0.12f, 0.52f, 0.3f}, {0.2f, 0.42f, 0.56f}, {0.22f, 0.2f, 0.62f}},
                          0.05f, 6);
    AddMirrorHead(mesh, {0.22f, 0.02f, 0.62f}, {0.22f, 0.48f}, kRed);
}

// Taking the function as a template argument gives each instance the plain signature that the
// parts table stores.
template <void (*AddMirror)(MeshBuilder&)>
void Mirrors(MeshBuilder& mesh, const BusDesign& design) {
    mesh.Mirrored([&] {
        // Set inside the reflection, so that the root is reflected along with the mirror.
        const auto at = mesh.At(MirrorRoot(design));
        AddMirror(mesh);
    });
}

// A flap hangs from the origin and is 0.48 wide.
void AddFlapSheet(MeshBuilder& mesh, Color color) { mesh.Paint(color).Box({0, -0.16f, 0}, {0.48f, 0.46f, 0.02f}); }

void StockFlap(MeshBuilder& mesh) {
    AddFlapSheet(mesh, kRubber);
    // Deeper than the sheet, so that it shows on both faces.
    mesh.Paint(kChrome).Box({0, -0.34f, 0}, {0.44f, 0.04f, 0.03f});
}

void ChevronFlap(MeshBuilder& mesh) {
    AddFlapSheet(mesh, kHandrail);
    for (const float y : {-0.13f, -0.28f}) {
        mesh.Mirrored([&] {
            // Turned by 28 degrees, an arm still spans about 0.115 to each side of its middle at
            // 0.11, so the two halves overlap at the centre line.
            const auto arm = mesh.At({0.11f, y, 0}, Euler(0, 0, -28));
            mesh.Paint(kRubber).Box(Vec3{0}, {0.26f, 0.06f, 0.03f});
        });
    }
}

void DiamondFlap(MeshBuilder& mesh) {
    AddFlapSheet(mesh, kWhite);
    const auto diamond = mesh.At({0, -0.21f, 0}, Euler(0, 0, 45));
    mesh.Paint(kRed).Box(Vec3{0}, {0.23f, 0.23f, 0.03f}).Paint(kGold).Box(Vec3{0}, {0.1f, 0.1f, 0.04f});
}

void TasselFlap(MeshBuilder& mesh) {
    mesh.Paint(kRed).Box({0, -0.1f, 0}, {0.52f, 0.34f, 0.02f}).Paint(kGold).Box({0, -0.25f, 0}, {0.52f, 0.05f, 0.03f});
    // Five tassels. The bound lies half a step past the last one at 0.2, so rounding in the sum
    // can neither drop it nor add a sixth.
    for (float x = -0.2f; x < 0.25f; x += 0.1f) mesh.Tube({x, -0.41f, 0}, {x, -0.26f, 0}, 0.04f, 0.008f, 4);
}

template <void (*AddFlap)(MeshBuilder&)>
void MudFlaps(MeshBuilder& mesh, const BusDesign& design) {
    const ShellShape& shape = design.shell.shape;
    // The last pair hangs under the rear bumper, where the driver's camera sees it.
    for (const float z : {design.frontAxle - design.ArchRadius() - 0.03f, shape.rear + 0.22f}) {
        mesh.Mirrored([&] {
            // The sheet reaches 0.39 below this origin, which leaves 0.13 above the ground.
            const auto at = mesh.At({shape.halfWidth - 0.33f, 0.52f, z});
            AddFlap(mesh);
        });
    }
}

struct PartDesign {
    const char* id;
    void (*add)(MeshBuilder&, const BusDesign&);
};

const PartDesign& PartOf(PartCategory category, int variant) {
    // Rows follow the order of `PartCategory`, and the place in a row is the variant number. Id
    // and function share an entry, so a part cannot be named as one thing and built as another.
    static constexpr std::array<std::array<PartDesign, kPartVariantCount>, kPartCategories.size()> kParts{{
        {{{"stock_bumpers", StockBumpers},
          {"chrome_bumpers", ChromeBumpers},
          {"bull_bar", BullBar},
          {"racing_bumpers", RacingBumpers}}},
        {{{"stock_grill", StockGrill},
          {"waterfall_grill", WaterfallGrill},
          {"sunburst_grill", SunburstGrill},
          {"rally_grill", RallyGrill}}},
        {{{"stock_mirrors", Mirrors<StockMirror>},
          {"round_mirrors", Mirrors<RoundMirror>},
          {"twin_mirrors", Mirrors<TwinMirror>},
          {"antenna_mirrors", Mirrors<AntennaMirror>}}},
        {{{"stock_flaps", MudFlaps<StockFlap>},
          {"chevron_flaps", MudFlaps<ChevronFlap>},
          {"diamond_flaps", MudFlaps<DiamondFlap>},
          {"tassel_flaps", MudFlaps<TasselFlap>}}},
    }};
    // A variant outside 0 to 3 throws `std::out_of_range`. So does a negative one, which turns
    // into a huge index.
    return kParts.at(static_cast<size_t>(category)).at(variant);
}

}  // namespace

Model BusPart(BusKind kind, PartCategory category, int variant) {
    MeshBuilder mesh;
    PartOf(category, variant).add(mesh, DesignOf(kind));
    return {{mesh.Build(), GlossPaint()}};
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view BusPartId(PartCategory category, int variant) { return PartOf(category, variant).id; }

}  // namespace busline::art
