/*
 * Fits out a traffic car with wheels, wheel colliders, a rigid body and the two origins of its
 * obstacle rays. Configure does the building: it finds the wheel nodes by name, then derives the
 * ray origins, steering limit, colliders and centre shift from them. OnStart fills in what is
 * still unset and calls Init if the car already has a way. Both go through TakeWheels and stop
 * with an error if a wheel is missing, since the later steps read the wheel list.
 */
#include "engine/core/core.h"
#include "engine/render/mesh_renderer.h"
#include "kits/traffic/traffic_car.h"

namespace busline::Civis {
namespace {

constexpr float kLeastMass = 4000;
constexpr float kWheelMass = 2000;
constexpr float kSuspensionDistance = 0.05f;
/// More than a real tyre has, so that a car which pulls away in a turn does not run wide.
constexpr float kSidewaysGrip = 1.6f;
/// Of the model's radius: a tyre is flat where it stands.
constexpr float kTyreSquash = 0.92f;

constexpr float kRayHeight = 0.8f;
constexpr float kRayInset = 0.15f;
/// Where the rays start when nothing says how long the nose is: ahead of the front wheel, and to either side.
constexpr float kAssumedNose = 0.6f;
constexpr Vec3 kAssumedRayCorner{0.6f, 0.5f, 0};
constexpr float kNoseSearch = 4;

// Measured along z over the merged bounds of all surfaces. The object's own scale counts, but not
// that of its parents.
float ModelLength(const SceneObject& object) {
    Bounds bounds;
    if (const auto* renderer = object.Get<MeshRenderer>()) {
        for (const Surface& surface : renderer->GetModel()) bounds.Include(surface.mesh->LocalBounds());
    }
    return bounds.Size().z * object.LocalScale().z;
}

bool AreAllSet(const std::vector<Ref<SceneObject>>& nodes) {
    return std::ranges::all_of(nodes, [](const SceneObject* node) { return node != nullptr; });
}

}  // namespace

TrafficCar::Chassis TrafficCar::GetChassis() const {
    constexpr const char* kMissing =
        "TrafficCar: wheelsTransforms needs frontRight, frontLeft, backRight and backLeft.";
    const CarWheelsTransform& nodes = wheelsTransforms;
    // This order fixes each wheel's index in both wheel and wCollider. The front right one must
    // stay first, because wheel.front() stands for the front axle elsewhere.
    return {{nodes.frontRight, nodes.frontLeft, nodes.backRight, nodes.backLeft}, kMissing, kMissing};
}

void TrafficCar::OnStart() {
    timeStoped = Time::Now();
    if (!TakeWheels()) {
        Log::Error("{}", GetChassis().missingAtStart);
        return SetEnabled(false);
    }
    const float axle = wheel.front()->LocalPosition().z;
    const Vec3 corner = kAssumedRayCorner + kForward * (axle + kAssumedNose);
    // C1 is the left corner, mirrored in x. With the axle at z = 1.5, new origins land at z = 2.1,
    // 0.6 to either side.
    if (!mRayC1) mRayC1 = ChildOrNew("RayC1", corner * Vec3{-1, 1, 1});
    if (!mRayC2) mRayC2 = ChildOrNew("RayC2", corner);
    if (!myReference) myReference = Owner().AddChild("myReference", kForward * (0.6f * axle));
    if (atualWay) Init();
}

bool TrafficCar::TakeWheels() {
    const std::vector<Ref<SceneObject>> named = GetChassis().wheels;
    wheel.resize(named.size());
    wCollider.resize(named.size());
    for (size_t i = 0; i < named.size(); ++i) {
        if (!wheel[i]) wheel[i] = named[i];
    }
    return AreAllSet(wheel);
}

// The position is for a new child only. One that exists stays where it is, so PlaceRayOrigins sets
// the pose itself afterwards.
SceneObject& TrafficCar::ChildOrNew(const char* name, Vec3 position) const {
    SceneObject* existing = Owner().FindChild(name);
    return existing ? *existing : Owner().AddChild(name, position);
}

SceneObject* TrafficCar::GetTransformWheel(std::string_view name) const { return Owner().FindDescendant(name); }

void TrafficCar::Configure() {
    CarWheelsTransform& nodes = wheelsTransforms;
    if (!nodes.frontRight) nodes.frontRight = GetTransformWheel("FR");
    if (!nodes.frontLeft) nodes.frontLeft = GetTransformWheel("FL");
    if (!nodes.backRight) nodes.backRight = GetTransformWheel("BR");
    if (!nodes.backLeft) nodes.backLeft = GetTransformWheel("BL");
    // The second rear pair is optional: GetChassis does not list it, so its absence raises no
    // error and it gets no collider here.
    if (!nodes.backRight2) nodes.backRight2 = Owner().FindChild("BR2");
    if (!nodes.backLeft2) nodes.backLeft2 = Owner().FindChild("BL2");

    RigidBody& body = Owner().GetOrAdd<RigidBody>();
    body.SetMass(std::max(body.Mass(), kLeastMass));
    body.interpolates = true;
    // TakeWheels keeps entries that are already set, so without this a repeated set-up would hold
    // on to the old wheels.
    wheel.clear();
    if (!TakeWheels()) return Log::Error("{}", GetChassis().missingAtSetUp);

    PlaceRayOrigins();
    const float wheelbase = Distance(nodes.frontRight->Position(), nodes.backRight->Position());
    // The limit grows with the wheelbase: 4 m gives 48, while 2.5 m is raised from 30 to 35 and 7
    // m is held down from 84 to 72.
    carSetting.maxSteerAngle = std::floor(Clamp(12 * wheelbase, 35, 72));
    shiftCentre = Vec3{0};
    for (size_t i = 0; i < wheel.size(); ++i) {
        SetWheelComponent(i);
        // The lowest point of the tyre, in the car's own space. The sum of these shares is the
        // mean of all contact points.
        const Vec3 contact = wCollider[i]->Owner().LocalPosition() - kUp * wCollider[i]->radius;
        shiftCentre += contact / static_cast<float>(wheel.size());
    }
}

/// The hull is measured rather than probed with a ray, since the physics does not know an object that is being built.
void TrafficCar::PlaceRayOrigins() {
    const Vec3 hub = wheel.front()->LocalPosition();
    const auto* hull = Owner().Get<BoxCollider>();
    // Without a hull the value fails the range check below, so the origins fall back to the
    // assumed nose.
    const float front = hull ? hull->center.z + hull->size.z / 2 : -kFloatMax;
    const bool hasNose = front >= hub.z && front <= hub.z + kNoseSearch;
    if (!hasNose) Log::Error("Adicione um collider e então tente novamente");
    // With the hub at z = 1.4 and the hull's front at 2.3, the origins go to 2.15, just inside the
    // hull. Without a usable hull they go to 2.0.
    const float z = hasNose ? front - kRayInset : hub.z + kAssumedNose;

    if (!mRayC1) mRayC1 = ChildOrNew("RayC1", Vec3{0});
    if (!mRayC2) mRayC2 = ChildOrNew("RayC2", Vec3{0});
    mRayC1->SetLocalPose({{-hub.x, kRayHeight, z}});
    mRayC2->SetLocalPose({{hub.x, kRayHeight, z}});
}

void TrafficCar::SetWheelComponent(size_t index) {
    const SceneObject& model = *wheel[index];
    const std::string name = model.Name() + " - WheelCollider";
    // A repeated set-up replaces the collider instead of adding a second one. It is found by the
    // model's name, so the wheels of a car need different names.
    SceneObject* old = Owner().FindChild(name);
    SetActive(old, false);
    Destroy(old);

    SceneObject& hub = Owner().AddChild(name, Owner().InverseTransformPoint(model.Position()));
    wCollider[index] = hub.Add<WheelCollider>([&](WheelCollider& collider) {
        collider.spring = carSetting.springs;
        collider.damper = carSetting.dampers;
        collider.suspensionDistance = kSuspensionDistance;
        // A wheel model 1 m across gets a radius of 0.46 m.
        collider.radius = ModelLength(model) / 2 * kTyreSquash;
        collider.mass = kWheelMass;
        collider.sidewaysGrip = kSidewaysGrip;
    });
}

}  // namespace busline::Civis
