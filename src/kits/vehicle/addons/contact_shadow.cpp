/*
 * Lays its object in the average plane of the wheels' ground contacts, centred under the vehicle.
 */
#include "kits/vehicle/addons/contact_shadow.h"

#include "kits/vehicle/car_controller.h"

namespace busline {

void ContactShadow::OnLateFrame() {
    if (!Car() || !shadow) return;
    const SceneObject& vehicle = Car()->Owner();
    Vec3 normal{0};
    Vec3 tread{0};
    float grounded = 0;
    for (const CarController::Wheel& wheel : Car()->wheels) {
        const auto& contact = wheel.collider->GroundContact();
        if (!contact) continue;
        normal += contact->normal;
        tread += wheel.collider->WheelPose().position - vehicle.Up() * wheel.collider->radius;
        ++grounded;
    }
    shadow->SetEnabled(grounded > 0);
    // Without a contact there is nothing to average, and the division below would be by zero.
    if (grounded == 0) return;

    normal = Normalized(normal);
    tread /= grounded;
    // Projecting the offset drops the body's height above the plane but keeps its place along it.
    Owner().SetPose({tread + ProjectOnPlane(vehicle.Position() - tread, normal),
                     LookRotation(ProjectOnPlane(vehicle.Forward(), normal), normal)});
}

}  // namespace busline
