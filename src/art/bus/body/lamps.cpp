/*
 * Builds the lamps as separate models by function, so that head, tail, reverse and each side's
 * indicators can be lit on their own. The left side is modelled once into a HalfSet, by the front
 * step and then the rear step. BuildLamps then mirrors it: most lamps and the trim come out as one
 * mesh for both sides, while the indicators are split into left and right. The trim joins what the
 * bus already has.
 */
#include "art/bus/body/pieces.h"
#include "art/tools/models.h"
#include "art/tools/painter.h"

namespace busline::art {
namespace {

constexpr Color kAmber = Hex(0xFFA31A);

/// The lens is its own emission map, so that it glows in its own colour.
Model Lamps(const MeshPtr& lenses, Color tint) {
    const TexturePtr lens = MakeTexture(Shade(64, 64, [tint](Vec2 uv) {
        // This is 0 at the middle of the lens and 1 at the middle of an edge. The centre is 35
        // percent of the way to white, the cosine draws rings about 0.35 apart, and the squared
        // term darkens the outside.
        const float out = 2 * Distance(uv, Vec2{0.5f});
        return Lerp(tint, kWhite, 0.35f - out).Shaded(0.92f - 0.2f * out * out + 0.08f * std::cos(out * 18));
    }));
    return {{lenses, MakeMaterial({.name = "Bus lamp",
                                   .color = Grey(0.88f),
                                   .texture = lens,
                                   .emissionMap = lens,
                                   .gloss = 0.6f,
                                   .keywords = {kEmissionKeyword}})}};
}

/// A lens in a chrome ring, facing along the pose's z.
void AddRoundLamp(MeshBuilder& lenses, MeshBuilder& trim, const Pose& pose, float radius, int sides = 10) {
    // Lathe turns its profile round y, so a quarter turn lays that axis along the pose's z. The
    // ring's inner edge then ends at 0.03, where the lens sits.
    const Pose lying = pose * Pose{.rotation = Euler(90, 0, 0)};
    const auto ringAt = trim.At(lying);
    trim.Paint(kChrome).Lathe(std::array<Vec2, 2>{{{radius * 1.25f, -0.01f}, {radius, 0.03f}}}, sides);
    const auto lensAt = lenses.At(pose);
    MeshBuilder::Ring disc;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        disc.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0.03f);
    }
    lenses.Polygon(disc);
}

/// The lamps of the left side.
struct HalfSet {
    // The lamps are kept in separate builders because each kind becomes a model with its own tint.
    MeshBuilder trim;
    MeshBuilder head;
    MeshBuilder tail;
    MeshBuilder reverse;
    MeshBuilder indicator;
    // One point stands for the whole side, even where two lamps sit next to each other.
    Vec3 headPosition{0};
    Vec3 tailPosition{0};
};

void AddFrontLamps(HalfSet& set, const BusDesign& design) {
    const Shell& shell = design.shell;
    const float height = design.BumperHeight() + 0.42f;
    set.headPosition = shell.At({0.82f, height}, 0.06f);
    if (design.bonnet) {
        const Pose pod{{-0.9f, 1.3f, design.frontAxle + 0.7f}};
        set.headPosition = pod.TransformPoint({0, 0, 0.06f});
        // The housing widens from 0.04 to 0.175, which is the outer radius of the lamp's ring,
        // 0.14 * 1.25, so the two meet without a step.
        set.trim.Paint(kChrome).Tube(pod.TransformPoint({0, -0.04f, -0.3f}), pod.position, 0.04f, 0.175f, 12);
        AddRoundLamp(set.head, set.trim, pod, 0.14f, 12);
        set.indicator.Ellipsoid({-1.08f, 1.3f, design.frontAxle + 0.1f}, {0.05f, 0.05f, 0.08f}, 6);
    } else if (design.kind == BusKind::Coach) {
        // The backing lies 0.01 off the body and the lenses 0.02, so the lenses stay in front of
        // it.
        shell.AddPatch(set.trim.Paint(kRubber), {{0.6f, height - 0.14f}, {1.36f, height + 0.14f}}, 0.01f, 0.1f);
        for (const float s : {0.66f, 0.9f})
            shell.AddPatch(set.head, {{s, height - 0.09f}, {s + 0.21f, height + 0.09f}}, 0.02f, 0.05f);
        shell.AddPatch(set.indicator, {{1.15f, height - 0.09f}, {1.3f, height + 0.09f}}, 0.02f, 0.05f);
    } else {
        shell.AddPatch(set.trim.Paint(kRubber), {{0.56f, height - 0.16f}, {1.3f, height + 0.16f}}, 0.01f, 0.12f);
        // Each ring is 0.125 in radius, so the two just touch at s = 0.835. A larger lamp needs
        // wider spacing here.
        for (const float s : {0.71f, 0.96f})
            AddRoundLamp(set.head, set.trim, shell.PoseAt({s, height}, 0.015f), 0.1f, 12);
        shell.AddPatch(set.indicator, {{1.12f, height - 0.09f}, {1.25f, height + 0.09f}}, 0.02f, 0.04f);
    }
    // Set 0.95 ahead of the rear axle, this stays clear of the wheel arch, whose radius is 0.63 at
    // most in the three designs.
    const float side = shell.AlongSide(design.rearAxle + 0.95f);
    shell.AddPatch(set.indicator, {{side, 1.02f}, {side + 0.13f, 1.08f}}, 0.012f);
}

void AddRearLamps(HalfSet& set, const BusDesign& design) {
    const Shell& shell = design.shell;
    const float x = -(shell.shape.halfWidth - shell.shape.cornerRadius) + 0.02f;
    const float bottom = design.BumperHeight() + 0.18f;
    // Heights count up from the bottom of the lamp cluster and reach is half the width. With zero
    // reach and equal heights the cell shrinks to a point, which is how the round lamps get their
    // places.
    const auto cell = [&](float from, float to, float reach) {
        return shell.OnRear(x - reach, x + reach, bottom + from, bottom + to);
    };
    shell.AddPatch(set.trim.Paint(kRubber), cell(0, 0.84f, 0.14f), 0.01f, 0.1f);
    shell.AddPatch(set.reverse, cell(0.05f, 0.15f, 0.085f), 0.022f, 0.04f);
    set.tailPosition = shell.At(cell(0.2f, 0.6f, 0).Center(), 0.06f);
    if (design.kind == BusKind::Coach) {
        shell.AddPatch(set.tail, cell(0.18f, 0.62f, 0.1f), 0.022f, 0.04f);
    } else {
        for (const float up : {0.29f, 0.52f})
            AddRoundLamp(set.tail, set.trim, shell.PoseAt(cell(up, up, 0).min, 0.015f), 0.092f);
    }
    shell.AddPatch(set.indicator, cell(0.66f, 0.79f, 0.09f), 0.022f, 0.05f);
    // A second, smaller tail lamp hangs from the eave rather than the bumper, so it moves with the
    // roof's height.
    const float high = shell.shape.eave - 0.19f;
    shell.AddPatch(set.trim.Paint(kRubber), shell.OnRear(x - 0.06f, x + 0.2f, high - 0.02f, high + 0.12f), 0.01f,
                   0.05f);
    shell.AddPatch(set.tail, shell.OnRear(x - 0.04f, x + 0.18f, high, high + 0.1f), 0.02f, 0.04f);
}

MeshBuilder BothSides(const MeshBuilder& left) {
    MeshBuilder both;
    both.Mirrored([&] { both.Append(left.Data()); });
    return both;
}

}  // namespace

void BuildLamps(const BusDesign& design, BusArt& bus) {
    HalfSet left;
    AddFrontLamps(left, design);
    AddRearLamps(left, design);

    constexpr Vec3 kMirror{-1, 1, 1};
    MeshBuilder rightIndicators;
    // This object must live until Append has run, as it holds the reflection. BothSides won't do
    // here, because it would also put the left indicators into the right model.
    const auto mirrored = rightIndicators.At(Vec3{0}, kNoRotation, kMirror);
    rightIndicators.Append(left.indicator.Data());

    bus.headLamps = Lamps(BothSides(left.head).Build(), Hex(0xFFFBEA));
    bus.tailLamps = Lamps(BothSides(left.tail).Build(), Hex(0xF01A1A));
    bus.reverseLamps = Lamps(BothSides(left.reverse).Build(), Hex(0xE4E8EE));
    bus.leftIndicators = Lamps(left.indicator.Build(), kAmber);
    bus.rightIndicators = Lamps(rightIndicators.Build(), kAmber);
    // Multiplying by kMirror flips x alone, so the right lamps keep the same height and z.
    bus.headLampPositions = {left.headPosition, left.headPosition * kMirror};
    bus.tailLampPositions = {left.tailPosition, left.tailPosition * kMirror};
    Merge(bus.trim, {{BothSides(left.trim).Build(), GlossPaint()}});
}

}  // namespace busline::art
