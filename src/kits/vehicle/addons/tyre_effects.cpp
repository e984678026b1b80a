/*
 * Rates how far a tyre slides from its ground contact, and turns that rating into rubber marks and
 * smoke. The marks grow in physics steps as a strip of paired vertices. Each new section rebuilds
 * the strip's mesh on a separate object, while finished strips stay in the model until newer ones
 * push them out.
 */
#include "kits/vehicle/addons/tyre_effects.h"

#include "engine/core/scene.h"
#include "kits/vehicle/settings.h"

namespace busline {
namespace {

constexpr Vec2 kSidewaysSkid{0.15f, 0.45f};  ///< The slips at which a skid begins and is full.
constexpr Vec2 kForwardSkid{0.15f, 0.6f};
constexpr float kSectionLength = 0.4f;
constexpr float kLongestSection = 3;  ///< Any further, and the vehicle was put there.
constexpr float kMarkHeight = 0.015f;
constexpr float kFaintestMark = 0.3f;
// Bounds the work of rebuilding the strip. It has to be even, since vertices come in pairs and the
// limit is tested by equality.
constexpr size_t kMostStripVertices = 64;
constexpr size_t kMostStrips = 8;

}  // namespace

float SkidOf(const WheelCollider& wheel) {
    const auto& contact = wheel.GroundContact();
    if (!contact || contact->load <= 0) return 0;
    // The worse direction decides: slips of 0.3 both ways rate 0.5 sideways and 0.33 forward, so
    // the skid is 0.5.
    return std::max(InverseLerp(kSidewaysSkid.x, kSidewaysSkid.y, std::abs(contact->sidewaysSlip)),
                    InverseLerp(kForwardSkid.x, kForwardSkid.y, std::abs(contact->forwardSlip)));
}

void SkidMarks::OnPhysicsStep() {
    const Ostrel_Settings& settings = Ostrel_Settings::Instance();
    const float skid = wheel && settings.useSkidmarks && settings.enableSkidmarks ? SkidOf(*wheel) : 0;
    // A skid above 0 implies a contact, so there is one to dereference here.
    if (skid > 0) return Extend(*wheel->GroundContact(), skid);
    // Ends the strip, so that the next skid does not join up with this one across the gap.
    strip = {};
}

void SkidMarks::OnDestroy() {
    // The marks hang on an object of their own, which would otherwise outlive the wheel's.
    if (marks) Destroy(&marks->Owner());
}

void SkidMarks::Extend(const WheelCollider::Contact& contact, float skid) {
    const Vec3 point = contact.point + contact.normal * kMarkHeight;
    Vec3 right = wheel->Owner().Right();
    if (!strip.vertices.empty()) {
        const Vec3 travel = point - Lerp(strip.vertices.end()[-2].position, strip.vertices.back().position, 0.5f);
        if (Length(travel) < kSectionLength) return;
        // An emptied strip makes this point an opening section again, and no rubber is drawn
        // across the jump.
        if (Length(travel) > kLongestSection) strip = {};
        right = Normalized(Cross(contact.normal, travel));
    }
    // A full strip hands its last pair to the next one, so the mark runs on without a gap.
    if (strip.vertices.size() == kMostStripVertices) strip = {{strip.vertices.end() - 2, strip.vertices.end()}, {}};

    const auto first = static_cast<uint32_t>(strip.vertices.size());
    // The opening section is transparent, which makes the mark fade in.
    const Color32 shade = Pack(kWhite.WithAlpha(first == 0 ? 0 : Lerp(kFaintestMark, 1, skid)));
    for (const float side : {-0.5f, 0.5f})
        strip.vertices.push_back({point + right * (side * width), contact.normal, {}, shade});
    if (first == 0) return;
    // Two triangles join the previous pair to this one; for the second section they are 0, 2, 3
    // and 0, 3, 1.
    strip.indices.insert(strip.indices.end(), {first - 2, first, first + 1, first - 2, first + 1, first - 1});
    // With two vertices before this section, the strip has just gained its first triangles and
    // needs a mesh slot of its own.
    ShowStrip(first == 2);
}

void SkidMarks::ShowStrip(bool isNew) {
    if (!marks) {
        marks = Owner().GetScene().Create("SkidMarks").Add<MeshRenderer>();
        marks->castsShadows = false;
    }
    Model strips = marks->GetModel();
    if (isNew || strips.empty()) strips.emplace_back();
    // Only the last slot is replaced; the ones before it hold finished strips.
    strips.back() = {std::make_shared<Mesh>(strip), material};
    if (strips.size() > kMostStrips) strips.erase(strips.begin());
    marks->SetModel(std::move(strips));
}

void TyreSmoke::OnFrame() {
    if (!wheel || !smoke) return;
    const Ostrel_Settings& settings = Ostrel_Settings::Instance();
    const bool isAllowed = settings.useTireSmoke && settings.enableWheelSmoke;
    smoke->rate = isAllowed ? fullRate * SkidOf(*wheel) * settings.wheelSmokeMultiplier : 0;
}

}  // namespace busline
