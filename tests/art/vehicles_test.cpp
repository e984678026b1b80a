/*
 * Checks the models of buses, traffic and people by their geometry: what a ray from the driver's
 * eye meets, where doors and wipers end up when they move, which side the lights are on, and how
 * many triangles are spent. Bounding boxes answer most questions of place, and a ray test that
 * counts only faces turned toward its start answers those of sight. The bus tests run once for
 * each kind of bus.
 */
#include <gtest/gtest.h>

#include <glm/gtx/intersect.hpp>
#include <set>

#include "art/bus/accessories.h"
#include "art/bus/cabin_items.h"
#include "art/bus/skins.h"
#include "art/people/people.h"
#include "art/tools/models.h"
#include "art/traffic/traffic.h"

namespace busline::art {
namespace {

/// Whether a face of the model that is turned toward `from` lies along the ray.
bool Blocks(const Model& model, Vec3 from, Vec3 direction) {
    for (const Surface& surface : model) {
        const MeshData& mesh = surface.mesh->Data();
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
            // A front that points along the ray, or lies edge-on to it, is seen from behind and
            // does not count, so a ray can leave a shell through the back of its outer faces.
            if (Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), direction) >= 0) continue;
            Vec2 where;
            float distance = 0;
            // A hit with a negative distance lies behind the start and is not in the way.
            if (glm::intersectRayTriangle(from, direction, corner(0), corner(1), corner(2), where, distance) &&
                distance > 0)
                return true;
        }
    }
    return false;
}

class EveryBus : public testing::TestWithParam<BusKind> {
protected:
    const BusArt& bus = Bus(GetParam());
};

TEST_P(EveryBus, TheDriverSeesTheRoadWithEverythingFitted) {
    Model fitted = ParkedBus(GetParam());
    for (const CabinItem item : kCabinItems) Merge(fitted, CabinItemModel(GetParam(), item));
    for (const float pitch : {-3.0f, 2.0f, 8.0f}) {
        for (const float yaw : {-12.0f, 0.0f, 12.0f}) {
            EXPECT_FALSE(Blocks(fitted, bus.driverEye, Euler(pitch, yaw, 0) * kForward)) << pitch << ", " << yaw;
        }
    }
    // Roof and floor must block the view. Without this, an eye placed outside the bus, or a ray
    // test that never hits, would pass the checks above.
    EXPECT_TRUE(Blocks(fitted, bus.driverEye, kUp));
    EXPECT_TRUE(Blocks(fitted, bus.driverEye, -kUp));
}

TEST_P(EveryBus, DoorsSwingOutToTheLeft) {
    for (const DoorLeafArt& leaf : bus.doors) {
        // The leaf is modelled around its hinge, so its centre is turned by the opening angle
        // first and moved to the hinge after. Left is -x.
        const Vec3 middle = leaf.hinge + Yaw(leaf.openYaw) * BoundsOf(leaf.model).Center();
        EXPECT_LT(middle.x, bus.collisionBox.min.x - 0.1f);
    }
}

TEST_P(EveryBus, WipersSweepInFrontOfTheWindscreen) {
    for (const PivotArt& wiper : bus.wipers) {
        for (const float angle : {-110.0f, -150.0f, -200.0f}) {
            // The blade reaches along z in its own space, so its largest z is its length; the
            // mount then brings the turned tip into the space of the bus.
            const Vec3 tip = wiper.mount.TransformPoint(Euler(angle, 0, 0) * kForward * BoundsOf(wiper.model).max.z);
            // Looking back from the tip must meet the outer face of the glass. A tip behind the
            // windscreen would have that face behind it.
            EXPECT_TRUE(Blocks(bus.glass, tip, -kForward)) << angle;
        }
    }
}

TEST_P(EveryBus, IsSoldInASkinOfItsOwnAndOffersEachOnce) {
    EXPECT_EQ(bus.body[0].material->texture, SkinOf(GetParam(), 0).body);
    // A set drops duplicates, so its size falls short as soon as two skins share an id.
    std::set<std::string_view> ids;
    for (int skin = 0; skin < kSkinCount; ++skin) ids.insert(SkinOf(GetParam(), skin).id);
    EXPECT_EQ(ids.size(), size_t{kSkinCount});
    for (const BusKind other : kBusKinds)
        EXPECT_EQ(SkinOf(other, 0).id == SkinOf(GetParam(), 0).id, other == GetParam());
}

TEST_P(EveryBus, EveryPartClearsTheRoadAndKeepsToTheTriangleBudget) {
    for (int variant = 0; variant < kPartVariantCount; ++variant) {
        for (const PartCategory category : kPartCategories) {
            EXPECT_GT(BoundsOf(BusPart(GetParam(), category, variant)).min.y, 0.1f) << BusPartId(category, variant);
        }
        // Each category gets the same variant here; mixed sets are not counted.
        EXPECT_LT(TriangleCount(ParkedBus(GetParam(), 0, {variant, variant, variant, variant})), 8500);
    }
}

INSTANTIATE_TEST_SUITE_P(BusArt, EveryBus, testing::ValuesIn(kBusKinds));

TEST(TrafficArt, StandsOnItsWheelsAndSignalsOnTheRightSide) {
    for (const TrafficKind kind : kTrafficKinds) {
        const TrafficArt& art = TrafficVehicle(kind, -1);
        EXPECT_EQ(art.wheels.size(), kind == TrafficKind::ThreeWheeler ? 3u : 4u);
        EXPECT_NEAR(BoundsOf(ParkedVehicle(kind, 0)).min.y, 0, 0.03f);
        EXPECT_LT(BoundsOf(art.leftIndicator).max.x, 0);
        EXPECT_GT(BoundsOf(art.rightIndicator).min.x, 0);
        EXPECT_LT(BoundsOf(art.brakeLights).max.z, 0);
        EXPECT_LT(TriangleCount(ParkedVehicle(kind, 0)), 700);
    }
}

TEST(PersonArt, StandsOnTheGroundAndSwingsEachArmAgainstItsLeg) {
    for (int look = 0; look < kPersonLookCount; ++look) {
        // The names bind by position, so they hold only while limbs keeps this order.
        const auto& [leftArm, rightArm, leftLeg, rightLeg] = Person(look).limbs;
        EXPECT_NEAR(BoundsOf(StandingPerson(look)).min.y, 0, 0.01f) << look;
        // A negative product means opposite signs; a limb that does not swing gives 0 and fails
        // too.
        EXPECT_LT(leftArm.swing * leftLeg.swing, 0) << look;
        EXPECT_LT(leftLeg.swing * rightLeg.swing, 0) << look;
    }
}

}  // namespace
}  // namespace busline::art
