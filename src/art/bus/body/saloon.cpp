/*
 * Builds the passengers' room: a floor cut out for the stairs, rows of benches and a handrail
 * between the doors. BenchPlaces alone decides where the benches stand, and BuildSaloon draws one
 * at each place and counts its seats. The mesh joins the bus's interior.
 */
#include "art/bus/body/pieces.h"
#include "art/tools/models.h"

namespace busline::art {
namespace {

constexpr float kRowPitch = 0.86f;
constexpr int kSeatsPerBench = 2;
constexpr float kStairWell = 0.6f;
constexpr Color kFloor = Hex(0x4A5058);

Color Upholstery(BusKind kind) {
    // The colours stand in the order of BusKind, whose value is the index; a kind without a colour
    // makes at() throw.
    constexpr std::array kColors{Hex(0x1E7FA8), Hex(0x9C4426), Hex(0xB01E3C)};
    return kColors.at(static_cast<size_t>(kind));
}

void AddFloor(MeshBuilder& mesh, const BusDesign& design) {
    const ShellShape& shape = design.shell.shape;
    const float wall = shape.halfWidth - Shell::kThickness;
    const float stairTop = -wall + kStairWell;
    std::vector<Vec2> plan;
    const auto follow = [&](float from, float to) {
        for (const float s : design.shell.Bends(from, to))
            plan.push_back(ToPlan(design.shell.At({s, design.floor}, -0.02f)));
    };
    // The outline starts at the middle of the rear, goes up the right side, round the front and
    // down the left, with a notch at each door. The front door must therefore come first in
    // doorFronts.
    float s = -design.shell.HalfWay();
    for (const int door : {0, 1}) {
        const float front = design.doorFronts.at(door);
        follow(s, design.Doorway(door).min.x);
        plan.insert(plan.end(), {{stairTop, front}, {stairTop, front - BusDesign::kDoorWidth}});
        s = design.Doorway(door).max.x;

        const float middle = front - BusDesign::kDoorWidth / 2;
        for (const float step : {0.0f, 1.0f}) {
            // On the route bus the steps are at 0.54 and 0.855, and the floor at 1.17 serves as
            // the third.
            const float height = Lerp(shape.skirt + 0.06f, design.floor, step / 2);
            const float edge = -wall + 0.02f + step * kStairWell / 2;
            mesh.Paint(kFloor).Box({edge + 0.2f, (height + shape.skirt) / 2, middle},
                                   {0.4f, height - shape.skirt, BusDesign::kDoorWidth});
            mesh.Paint(kHandrail).Box({edge + 0.02f, height, middle}, {0.05f, 0.015f, BusDesign::kDoorWidth});
        }
        // These panels close both ends of the stair well. Each is 0.04 thick and set 0.02 outside
        // the opening, so its inner face is flush with the door's edge.
        for (const float z : {front + 0.02f, front - BusDesign::kDoorWidth - 0.02f}) {
            const float height = design.floor - shape.skirt;
            mesh.Paint(kFloor).Box({-wall + kStairWell / 2, shape.skirt + height / 2 - 0.01f, z},
                                   {kStairWell, height, 0.04f});
        }
    }
    follow(s, design.shell.HalfWay());
    // The walk ends at the rear middle where it began, so the repeated point is removed.
    plan.pop_back();

    MeshBuilder::Ring outline;
    for (const Vec2 point : plan) outline.push_back(FromPlan(point, design.floor));
    mesh.Paint(kChassis).Polygon(outline);
    // The first polygon faces down and is the underside; reversing the same points turns the
    // second one up, to be walked on.
    std::ranges::reverse(outline);
    mesh.Paint(kFloor).Polygon(outline);
}

void AddBench(MeshBuilder& mesh, Vec3 place, Color upholstery) {
    const auto at = mesh.At(place);
    mesh.Paint(upholstery.Shaded(0.8f)).Box({0, 0.2f, 0}, {kBenchWidth, 0.4f, 0.44f});
    // This placement adds to the bench's own, so the back tilts about a line at seat height, 0.2
    // behind the middle.
    const auto leaning = mesh.At({0, 0.4f, -0.2f}, Euler(-8, 0, 0));
    mesh.Paint(upholstery).Box({0, 0.24f, 0}, {kBenchWidth, 0.48f, 0.1f});
    mesh.Paint(Hex(0xF3EEDF)).Box({0, 0.54f, 0}, {kBenchWidth - 0.08f, 0.13f, 0.11f});
}

void AddHandrails(MeshBuilder& mesh, const BusDesign& design) {
    const float high = design.shell.shape.eave - 0.08f;
    const float front = design.doorFronts[0] - BusDesign::kDoorWidth - 0.05f;
    const float rear = design.doorFronts[1] + 0.05f;
    const float x = -design.shell.shape.halfWidth + kStairWell;
    mesh.Paint(kHandrail).Pipe({{x, design.floor, front},
                                {x, high - 0.1f, front},
                                {x, high, front - 0.1f},
                                {x, high, rear + 0.1f},
                                {x, high - 0.1f, rear},
                                {x, design.floor, rear}},
                               0.02f);
}

}  // namespace

std::vector<Vec3> BenchPlaces(const BusDesign& design) {
    const ShellShape& shape = design.shell.shape;
    const float x = shape.halfWidth - 0.1f - kBenchWidth / 2;
    std::vector<Vec3> places;
    for (float z = shape.rear + 0.55f; z < design.DriverEye().z - 0.9f; z += kRowPitch) {
        places.emplace_back(x, design.floor, z);
        // The left bench is left out when it is within 0.7 of a door's middle. The route bus's
        // rear door is centred at -3.73, so the row at -3.59 loses its bench, while the one at
        // -4.45, 0.72 away, keeps it.
        const auto blocks = [z](float door) { return std::abs(door - BusDesign::kDoorWidth / 2 - z) < 0.7f; };
        if (std::ranges::none_of(design.doorFronts, blocks)) places.emplace_back(-x, design.floor, z);
    }
    return places;
}

void BuildSaloon(const BusDesign& design, BusArt& bus) {
    MeshBuilder mesh;
    AddFloor(mesh, design);
    for (const Vec3 place : BenchPlaces(design)) {
        AddBench(mesh, place, Upholstery(design.kind));
        // This adds to the count already in bus, so running the step twice on the same bus would
        // double the seats.
        bus.seatCount += kSeatsPerBench;
    }
    AddHandrails(mesh, design);
    Merge(bus.interior, {{mesh.Build(), MattPaint()}});
}

}  // namespace busline::art
