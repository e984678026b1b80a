/*
 * Holds the measurements of the three buses and derives their openings from them. DesignOf hands
 * out the finished designs, and the methods turn heights and z positions into rectangles on the
 * shell, with x running round the body and y as height. On the left side x grows from front to
 * rear, and the right side has the same distances with a minus sign. SideWindows builds on
 * Doorway, so moving a door also moves the windows around it.
 */
#include "art/bus/body/design.h"

namespace busline::art {
namespace {

constexpr float kPillar = 0.11f;

// Doors and axles depend on each other. The front door runs back from 4.3 to 3.4, and the wheel
// arch, of radius 0.62 round 2.7, begins at 3.32, so little room is left to move either.
BusDesign RouteBus() {
    return {.kind = BusKind::Route,
            .shell = Shell({.halfWidth = 1.25f,
                            .front = 5,
                            .rear = -5,
                            .cornerRadius = 0.34f,
                            .bow = 0.1f,
                            .skirt = 0.48f,
                            .belt = 1.74f,
                            .eave = 2.9f,
                            .top = 3.16f,
                            .lean = 0.07f,
                            .rake = 0.16f,
                            .rakeRun = 0.24f}),
            .bonnet = {},
            .floor = 1.17f,
            .windscreenBottom = 1.6f,
            .windowTop = 2.58f,
            .windowRadius = 0.11f,
            .frontAxle = 2.7f,
            .rearAxle = -2.5f,
            .wheelRadius = 0.52f,
            .doorFronts = {4.3f, -3.28f},
            .windowsBetweenDoors = 6,
            .routeNumber = "138",
            .destination = "CLOCK TOWER",
            .destinationSinhala = "ඔරලෝසු කණුව"};
}

// The bonnet's rear at 2.6 lies inside the body, whose front is at 2.85, so no gap shows between
// them. Its top of 1.64 stays just under the windscreen's bottom of 1.66.
BusDesign NoseBus() {
    return {.kind = BusKind::Nose,
            .shell = Shell({.halfWidth = 1.2f,
                            .front = 2.85f,
                            .rear = -4.4f,
                            .cornerRadius = 0.42f,
                            .bow = 0.1f,
                            .skirt = 0.52f,
                            .belt = 1.74f,
                            .eave = 2.76f,
                            .top = 3.14f,
                            .lean = 0.11f,
                            .rake = 0.12f,
                            .rakeRun = 0.2f}),
            .bonnet = Shell({.halfWidth = 0.64f,
                             .front = 4.4f,
                             .rear = 2.6f,
                             .cornerRadius = 0.2f,
                             .bow = 0.06f,
                             .skirt = 0.55f,
                             .belt = 1.1f,
                             .eave = 1.42f,
                             .top = 1.64f,
                             .lean = 0.03f,
                             .rake = 0.03f,
                             .rakeRun = 0.2f}),
            .floor = 1.17f,
            .windscreenBottom = 1.66f,
            .windowTop = 2.48f,
            .windowRadius = 0.15f,
            .frontAxle = 3.42f,
            .rearAxle = -1.9f,
            .wheelRadius = 0.52f,
            .doorFronts = {2.1f, -2.72f},
            .windowsBetweenDoors = 5,
            .routeNumber = "47",
            .destination = "HILL COUNTRY",
            .destinationSinhala = "කඳුරට"};
}

// With no bonnet, Face() answers with the body's own shell.
BusDesign Coach() {
    return {.kind = BusKind::Coach,
            .shell = Shell({.halfWidth = 1.27f,
                            .front = 5.5f,
                            .rear = -5.5f,
                            .cornerRadius = 0.36f,
                            .bow = 0.2f,
                            .skirt = 0.4f,
                            .belt = 1.95f,
                            .eave = 3.36f,
                            .top = 3.54f,
                            .lean = 0.06f,
                            .rake = 0.62f,
                            .rakeRun = 0.7f}),
            .bonnet = {},
            .floor = 1.3f,
            .windscreenBottom = 1.62f,
            .windowTop = 3.04f,
            .windowRadius = 0.07f,
            .frontAxle = 2.62f,
            .rearAxle = -2.85f,
            .wheelRadius = 0.53f,
            .doorFronts = {4.22f, -3.62f},
            .windowsBetweenDoors = 5,
            .routeNumber = "EX1",
            .destination = "COAST EXPRESS",
            .destinationSinhala = "වෙරළ සීඝ්‍රගාමී"};
}

}  // namespace

Rect BusDesign::Windscreen() const {
    const float reach = shell.FrontCornerEnd() - 0.08f;
    return {{-reach, windscreenBottom}, {reach, windowTop}};
}

Rect BusDesign::RearWindow() const {
    // The window is at most 0.74 high but stays 0.08 above the belt. The coach takes its bottom
    // from the top edge, 3.04 - 0.76 = 2.28; on the nose bus the belt decides, 1.74 + 0.08 = 1.82.
    const float bottom = std::max(shell.shape.belt + 0.08f, windowTop - 0.76f);
    return shell.OnRear(-0.84f, 0.84f, bottom, windowTop - 0.02f);
}

Rect BusDesign::Doorway(int door) const {
    // The door's front edge becomes the smaller x and its width is added towards the rear. An
    // index other than 0 or 1 makes at() throw.
    const float start = shell.AlongSide(doorFronts.at(door));
    return {{start, shell.shape.skirt}, {start + kDoorWidth, windowTop}};
}

std::vector<Rect> BusDesign::SideWindows() const {
    std::vector<Rect> windows;
    const auto add = [&](float from, float to) {
        windows.push_back({{from + kPillar / 2, shell.shape.belt}, {to - kPillar / 2, windowTop}});
    };
    const Rect frontDoor = Doorway(0);
    const Rect rearDoor = Doorway(1);
    const float first = frontDoor.max.x + kPillar / 2;
    // On the route bus the doors are 6.68 apart. Less one pillar that is 6.57, so six windows have
    // a pitch of 1.095 and are 0.985 wide each.
    const float pitch = (rearDoor.min.x - kPillar / 2 - first) / static_cast<float>(windowsBetweenDoors);
    for (int i = 0; i < windowsBetweenDoors; ++i) {
        const float from = first + pitch * static_cast<float>(i);
        add(from, from + pitch);
        // Negating swaps the two ends, so the smaller value still comes first.
        add(-from - pitch, -from);
    }
    // The right side has windows where the left has doors; the driver's reaches the windscreen's pillar.
    add(-first, -shell.FrontCornerEnd());
    // The half pillars added here cancel those that add() takes off, so this window is exactly as
    // wide as the door opposite.
    add(-rearDoor.max.x - kPillar / 2, -rearDoor.min.x + kPillar / 2);
    if (frontDoor.min.x - shell.FrontCornerEnd() > 0.5f) add(shell.FrontCornerEnd(), frontDoor.min.x - kPillar / 2);
    return windows;
}

const BusDesign& DesignOf(BusKind kind) {
    // The order must match the values of BusKind, which serve as the index. The designs are built
    // on the first call and live until the program ends, so callers may keep the reference.
    static const std::array kDesigns{RouteBus(), NoseBus(), Coach()};
    return kDesigns.at(static_cast<size_t>(kind));
}

}  // namespace busline::art
