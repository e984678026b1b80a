#include "scenes/driving/driving.h"

#include "art/sounds/sounds.h"
#include "scenes/vehicles/player_bus.h"

namespace busline {
namespace {

constexpr art::BusKind kBusKind = art::BusKind::Route;

}  // namespace

void PrepareDriving() {
    PreparePlayerBus(kBusKind);
    art::sounds::TapHorns();
    art::sounds::HoldHorns();
}

Driving AddDriving(Scene& scene) {
    SceneObject& root = scene.Create("Bus");
    BuildPlayerBus(root, kBusKind);
    const DrivingCameras cameras = AddDrivingCameras(scene, root, *root.FindChild("Body/DriverEye"));
    return {&root, cameras, AddDrivingHud(scene, root, cameras)};
}

}  // namespace busline
