/*
 * Builds the outer body of a bus: walls, windows, trim, lining, roof, bonnet and door leaves. Work
 * is done on flat places, x along the shell from the middle of the front and y the height, which
 * `Shell` turns into points in space. `BuildBodywork` gathers the openings, and the wall is cut
 * into upright strips that leave them and the wheel arches free. `Panels` collects the geometry by
 * mesh, and the builders are turned into models only when all steps have added to them. Door
 * leaves go through the same `Panels` with a smaller area.
 */
#include "art/bus/body/pieces.h"
#include "art/bus/skins.h"
#include "art/tools/models.h"

namespace busline::art {
namespace {

constexpr int kArchSteps = 8;
constexpr Color kLining = Hex(0xE9DFC8);
constexpr float kSeal = 0.035f;

/// The places round a wheel arch on the left side, from its front foot to its rear.
std::vector<Vec2> ArchOutline(const BusDesign& design, float axle, float grownBy = 0) {
    const float radius = design.ArchRadius() + grownBy;

    std::vector<Vec2> outline;
    for (int i = 0; i <= kArchSteps; ++i) {
        const float angle = kPi * static_cast<float>(i) / kArchSteps;
        // The first and last points drop to the skirt, since the circle itself would end at the
        // axle's height. Halfway, at step 4, the height is the wheel radius plus the arch radius.
        const float height =
            i % kArchSteps == 0 ? design.shell.shape.skirt : design.wheelRadius + radius * std::sin(angle);
        outline.emplace_back(design.shell.AlongSide(axle) - radius * std::cos(angle), height);
    }
    return outline;
}

// With a bonnet the front wheels sit under its mudguards, so only the rear arch cuts the shell.
std::vector<float> AxlesUnderShell(const BusDesign& design) {
    return design.bonnet ? std::vector{design.rearAxle} : std::vector{design.frontAxle, design.rearAxle};
}

/// The lower edge of the left side, wherever it leaves the skirt.
std::vector<Vec2> ArchedEdge(const BusDesign& design) {
    // Front axle first, and each outline runs rearward, so the edge is sorted by x. The binary
    // search in `HeightOfEdge` relies on that.
    std::vector<Vec2> edge;
    for (const float axle : AxlesUnderShell(design)) std::ranges::copy(ArchOutline(design, axle), back_inserter(edge));
    return edge;
}

float HeightOfEdge(const std::vector<Vec2>& edge, float s) {
    // The search leaves out the first and last points, so that `next - 1` and `next` both exist
    // for a place beyond either end. Between two arches both neighbours are feet at skirt height,
    // and the edge runs level. The absolute value lets the left side's edge serve the right.
    const auto next =
        std::ranges::lower_bound(edge.begin() + 1, edge.end() - 1, std::abs(s), {}, [](Vec2 p) { return p.x; });
    return Lerp((next - 1)->y, next->y, InverseLerp((next - 1)->x, next->x, std::abs(s)));
}

/// Calls `add` with each upright strip of wall that is left in `area` between the openings and above the arches.
void ForEachStrip(const BusDesign& design, Rect area, const std::vector<Rect>& openings,
                  const std::function<void(Rect strip, Vec2 bottoms)>& add) {
    const std::vector<Vec2> edge = ArchedEdge(design);
    // A cut goes wherever the wall changes: at bends of the shell, sides of openings and points of
    // the arches, which are reflected for the right side. Within a strip the wall is then flat and
    // its lower edge one straight slope.
    std::vector<float> cuts = design.shell.Bends(area.min.x, area.max.x);
    for (const Rect opening : openings) cuts.insert(cuts.end(), {opening.min.x, opening.max.x});
    for (const Vec2 point : edge) cuts.insert(cuts.end(), {point.x, -point.x});
    std::erase_if(cuts, [&](float s) { return s < area.min.x || s > area.max.x; });
    std::ranges::sort(cuts);

    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const float left = cuts[i], right = cuts[i + 1];
        // Cuts that coincide, as when an opening begins at a bend, would give strips without
        // width.
        if (right - left < 1e-4f) continue;
        Vec2 bottoms = glm::max(Vec2{HeightOfEdge(edge, left), HeightOfEdge(edge, right)}, area.min.y);
        // Reads `bottoms` by reference, so each opening passed below moves the start of the next
        // piece. A piece without height is dropped, as happens under an opening that starts at the
        // lower edge.
        const auto addUpTo = [&](float top) {
            if (top > bottoms[0] + 1e-3f) add({{left, bottoms[0]}, {right, top}}, bottoms);
        };
        // Fills the strip from below. With a window from 1.0 to 2.0 and a top at 2.5, it adds the
        // piece up to 1.0, then the one from 2.0 to 2.5. Openings above one another must therefore
        // be listed lowest first.
        for (const Rect opening : openings) {
            // Tested at the opening's own middle height, so only the place along the shell
            // decides.
            if (!opening.Contains({(left + right) / 2, opening.Center().y})) continue;
            addUpTo(opening.min.y);
            bottoms = Vec2{opening.max.y};
        }
        addUpTo(area.max.y);
    }
}

/// Road dust and the ground's shade darken the paint toward the skirt.
Color32 Dusted(float height) { return Pack(Grey(Lerp(0.8f, 1.0f, InverseLerp(0.4f, 1.6f, height)))); }

/// The meshes that walls and door leaves are made of.
struct Panels {
    // Only referred to, so the design must outlive the panels.
    const BusDesign& design;
    MeshBuilder paint{};
    MeshBuilder lining{};
    MeshBuilder trim{};
    MeshBuilder glass{};

    void AddWall(Rect area, std::vector<Rect> openings) {
        ForEachStrip(design, area, openings, [&](Rect strip, Vec2 bottoms) {
            // Marks where this wall starts, so that the edit leaves earlier vertices alone.
            const size_t first = paint.VertexCount();
            design.shell.AddStrip(paint, strip, bottoms, 0);
            paint.Edit(first, [&](Vertex& vertex) {
                // The strip leaves its place in `uv`, with the height in y. The dust must be read
                // from it before the next line replaces it with the skin's coordinates.
                vertex.color = Dusted(vertex.uv.y);
                vertex.uv = BodyUv(design, vertex.uv, strip.Center().x);
            });
        });

        // The seals widen toward the inside, and the lining must end within them.
        for (Rect& opening : openings) opening = Grown(opening, 0.021f);
        // Built apart, because it is turned inside out as a whole before it joins the lining. Its
        // `uv.y` is still the height, which tells chassis from lining at the floor.
        MeshBuilder inner;
        ForEachStrip(design, area, openings, [&](Rect strip, Vec2 bottoms) {
            design.shell.AddStrip(inner, strip, bottoms, -Shell::kThickness);
        });
        inner.Edit(0, [&](Vertex& vertex) { vertex.color = Pack(vertex.uv.y < design.floor ? kChassis : kLining); });
        lining.Append(InsideOut(inner.Data()));
    }

    /// Glass faces outward only: the view from inside stays clear, and no pixel is tinted twice.
    void AddWindow(Rect opening, float seal, float cornerRadius) {
        design.shell.AddFrame(trim.Paint(kRubber), opening, seal, cornerRadius);
        const size_t first = glass.VertexCount();
        design.shell.AddPatch(glass, opening, -0.01f);
        // Raises the opacity of a coach's glass from 0.42 and 0.5 to 0.6 and 0.68.
        const float extraTint = design.kind == BusKind::Coach ? 0.18f : 0;
        glass.Edit(first, [&](Vertex& vertex) {
            vertex.color = Pack(Lerp(Hex(0x10283A, 0.42f + extraTint), Hex(0x6FB4D8, 0.5f + extraTint), vertex.uv.y));
        });
    }
};

struct Materials {
    MaterialPtr paint;
    MaterialPtr glass;
};

DoorLeafArt DoorLeaf(const BusDesign& design, const Materials& materials, int door, bool hingesAtRear) {
    Rect area = design.Doorway(door);
    (hingesAtRear ? area.min.x : area.max.x) = area.Center().x;
    const Rect pane{{area.min.x + 0.085f, design.floor + 0.02f}, {area.max.x - 0.085f, area.max.y - 0.1f}};

    Panels leaf{design};
    leaf.AddWall(area, {pane});
    leaf.AddWindow(pane, 0.022f, 0.07f);
    // The strip of 0.02 along the edge where the two leaves meet, kept within this leaf.
    const float meeting = hingesAtRear ? area.min.x : area.max.x - 0.02f;
    design.shell.AddPatch(leaf.trim, {{meeting, area.min.y}, {meeting + 0.02f, area.max.y}}, 0.008f);
    // The lining joins the trim, so that a leaf needs three meshes rather than four.
    leaf.trim.Paint(kWhite).Append(leaf.lining.Data());

    DoorLeafArt art{.hinge = design.shell.At({hingesAtRear ? area.max.x : area.min.x, area.min.y}, -0.02f),
                    .openYaw = hingesAtRear ? -90.0f : 90.0f};
    // Shifted so that the hinge becomes the origin, and turning the model by `openYaw` swings it
    // about the hinge.
    Merge(art.model,
          {{leaf.paint.Build(), materials.paint},
           {leaf.trim.Build(), MattPaint()},
           {leaf.glass.Build(), materials.glass}},
          {-art.hinge});
    return art;
}

void AddWindows(Panels& panels) {
    const BusDesign& design = panels.design;
    const Shell& shell = design.shell;
    panels.AddWindow(design.Windscreen(), kSeal, design.windowRadius);
    panels.AddWindow(design.RearWindow(), kSeal, design.windowRadius);
    for (const Rect window : design.SideWindows()) {
        panels.AddWindow(window, kSeal, design.windowRadius);
        if (design.kind == BusKind::Coach) continue;
        const float bar = window.max.y - 0.26f;
        shell.AddPatch(panels.trim.Paint(kChrome), {{window.min.x, bar}, {window.max.x, bar + 0.028f}}, 0.002f);
    }
    // The other kinds get a divider down the middle of the windscreen.
    if (design.kind == BusKind::Coach) return;
    panels.trim.Paint(kRubber).Tube(shell.At({0, design.windscreenBottom}), shell.At({0, design.windowTop}), 0.016f,
                                    0.016f, 4);
}

void AddArchLips(MeshBuilder& trim, const BusDesign& design) {
    for (const float axle : AxlesUnderShell(design)) {
        const auto row = [&](float grownBy, float lift) {
            MeshBuilder::Ring points;
            for (const Vec2 place : ArchOutline(design, axle, grownBy)) points.push_back(design.shell.At(place, lift));
            return points;
        };
        // From behind the wall, out over its cut edge and back to almost flush with the paint. The
        // first two rows are 0.01 smaller than the arch, to cover the edge. Skinning needs rows of
        // equal length, which the fixed number of arch steps gives.
        const std::array rows{row(-0.01f, -0.06f), row(-0.01f, 0.035f), row(0.07f, 0.004f)};
        trim.Mirrored([&] { trim.Paint(kRubber).Skin(rows, false, Shading::Smooth); });
    }
}

void AddMouldings(MeshBuilder& trim, const BusDesign& design) {
    const Shell& shell = design.shell;
    const ShellShape& shape = shell.shape;
    // From the middle of the rear round the whole bus and back to it.
    shell.AddRail(trim.Paint(kChrome), {{-shell.HalfWay(), shape.eave - 0.025f}, {shell.HalfWay(), shape.eave + 0.02f}},
                  0.025f);
    for (const int door : {0, 1}) {
        const Rect way = design.Doorway(door);
        trim.Paint(kRubber);
        // Both strips lie outside the doorway, clear of the leaves, and the rail above spans them.
        for (const float s : {way.min.x - 0.03f, way.max.x})
            shell.AddPatch(trim, {{s, way.min.y}, {s + 0.03f, way.max.y}}, 0.006f);
        shell.AddRail(trim, {{way.min.x - 0.03f, way.max.y}, {way.max.x + 0.03f, way.max.y + 0.04f}}, 0.03f);
    }
    const float waist = shape.belt - 0.09f;
    const auto rail = [&](float from, float to) {
        shell.AddRail(trim.Paint(kChrome), {{from, waist}, {to, waist + 0.035f}}, 0.015f);
    };
    // On the side with the doors the rail runs only between them. The other side has none and gets
    // one unbroken piece, up to the front corner.
    rail(design.Doorway(0).max.x + 0.04f, design.Doorway(1).min.x - 0.04f);
    rail(-design.Doorway(1).max.x, -shell.FrontCornerEnd());
}

/// The bonnet and the mudguards borrow their colours from the body's side.
void AddBonnet(MeshBuilder& paint, MeshBuilder& trim, const BusDesign& design) {
    // Must be called only for a design with a bonnet; the caller checks.
    const Shell& bonnet = *design.bonnet;
    const ShellShape& shape = bonnet.shape;
    // One column of the skin serves for the bonnet, so its colour varies with height alone. The
    // height is capped at 1.45, and everything above takes the colour found there.
    const float plain = design.Doorway(0).Center().x;
    size_t first = paint.VertexCount();
    bonnet.AddPatch(paint, {{-bonnet.HalfWay(), shape.skirt}, {bonnet.HalfWay(), shape.eave}}, 0);
    paint.Skin(bonnet.RoofRings(), true, Shading::Smooth);
    paint.Edit(first,
               [&](Vertex& vertex) { vertex.uv = BodyUv(design, {plain, std::min(vertex.position.y, 1.45f)}, plain); });

    // The mudguard's cross-section, from the outer edge inward: x is the distance from the bus's
    // middle, y is added to the arch radius.
    std::vector<MeshBuilder::Ring> rows;
    for (const Vec2 section : {Vec2{1.21f, -0.06f}, {1.2f, 0.05f}, {1.08f, 0.13f}, {0.85f, 0.15f}, {0.6f, 0.1f}}) {
        MeshBuilder::Ring& row = rows.emplace_back();
        // Nine points from 172 down to 4 degrees, from behind the wheel over the top to its front.
        // The stretch of 1.14 makes the guard longer than it is high.
        for (int degrees = 172; degrees > 0; degrees -= 21) {
            const Vec3 spoke = Euler(-static_cast<float>(degrees), 0, 0) * kForward * (design.ArchRadius() + section.y);
            row.push_back(Vec3{section.x, design.wheelRadius, design.frontAxle} + spoke * Vec3{1, 1, 1.14f});
        }
    }
    first = paint.VertexCount();
    paint.Mirrored([&] { paint.Skin(rows, false, Shading::Smooth); });
    paint.Edit(first,
               [&](Vertex& vertex) { vertex.uv = BodyUv(design, {plain, design.shell.shape.eave - 0.08f}, plain); });

    // The same rows again, facing the wheel, since the painted skin faces outward only. One side
    // is enough here, as the trim reflects it.
    MeshBuilder underside;
    underside.Paint(kChassis).Skin(rows, false, Shading::Smooth);
    trim.Mirrored([&] {
        trim.Paint(kWhite).Append(InsideOut(underside.Data()));
        // Six vents on each side, the last at 1.7.
        for (float s = 1.1f; s < 1.8f; s += 0.12f)
            bonnet.AddPatch(trim.Paint(kRubber), {{s, 1.28f}, {s + 0.04f, 1.4f}}, 0.006f);
    });
    trim.Paint(kChrome).Box({0, shape.top, shape.front - 0.95f}, {0.04f, 0.02f, 1.0f});
    trim.Tube({0, shape.top - 0.06f, shape.front - 0.3f}, {0, shape.top + 0.1f, shape.front - 0.2f}, 0.04f, 0.005f, 5);
}

Model Roof(const BusDesign& design) {
    const ShellShape& shape = design.shell.shape;
    MeshBuilder roof;
    roof.Skin(design.shell.RoofRings(), true, Shading::Smooth);
    roof.Edit(0, [&](Vertex& vertex) {
        // Stretches the roof's texture once over its whole width and length.
        vertex.uv = {InverseLerp(-shape.halfWidth, shape.halfWidth, vertex.position.x),
                     InverseLerp(shape.rear, shape.front - shape.rake, vertex.position.z)};
    });
    return {{roof.Build(), MakeMaterial({.name = "Bus roof", .texture = SkinOf(design.kind, 0).roof, .gloss = 0.3f})}};
}

/// Its normals are levelled, so that it is lit as if the windows shone on it.
void AddCeiling(MeshBuilder& lining, const BusDesign& design) {
    MeshBuilder ceiling;
    ceiling.Paint(kLining).Skin(design.shell.RoofRings(-Shell::kThickness), true, Shading::Smooth);
    // A level stretch of ceiling has an upright normal, which flattens to zero. The forward part
    // keeps a length to normalize.
    ceiling.Edit(0, [](Vertex& vertex) { vertex.normal = Normalized(Flat(vertex.normal) + kForward * 0.3f); });
    lining.Append(InsideOut(ceiling.Data()));
}

}  // namespace

void BuildBodywork(const BusDesign& design, BusArt& bus) {
    const Shell& shell = design.shell;
    const Materials materials{
        MakeMaterial({.name = "Bus paint", .texture = SkinOf(design.kind, 0).body, .gloss = 0.45f}),
        MakeMaterial({.name = "Bus glass", .gloss = 0.8f, .blend = Blend::Alpha})};

    std::vector<Rect> openings = design.SideWindows();
    const Rect rearWindow = design.RearWindow();
    // The wall's two ends meet at the middle of the rear, inside the rear window. Its `Opposite`
    // names the same window from the other end, so that both ends are cut.
    openings.insert(openings.end(),
                    {design.Windscreen(), rearWindow, Opposite(rearWindow), design.Doorway(0), design.Doorway(1)});
    Panels panels{design};
    panels.AddWall({{-shell.HalfWay(), shell.shape.skirt}, {shell.HalfWay(), shell.shape.eave}}, openings);
    AddWindows(panels);
    AddArchLips(panels.trim, design);
    AddMouldings(panels.trim, design);
    AddCeiling(panels.lining, design);
    if (design.bonnet) AddBonnet(panels.paint, panels.trim, design);

    bus.body = {{panels.paint.Build(), materials.paint}};
    bus.roof = Roof(design);
    bus.glass = {{panels.glass.Build(), materials.glass}};
    Merge(bus.trim, {{panels.trim.Build(), GlossPaint()}});
    Merge(bus.interior, {{panels.lining.Build(), MattPaint()}});
    // Leaves 0 and 1 are the rear-hinged ones of doors 0 and 1, leaves 2 and 3 the front-hinged
    // ones.
    for (int i = 0; i < 4; ++i) bus.doors.at(i) = DoorLeaf(design, materials, i % 2, i < 2);
    // A point 0.3 outside the first doorway, brought down to ground level.
    bus.doorStep = Flat(shell.At(design.Doorway(0).Center(), 0.3f));
}

}  // namespace busline::art
