#pragma once

#include <array>

#include "art/bus/bus.h"
#include "kits/vehicle/car_controller.h"

namespace busline {

/// The pieces of a built bus, for the length of a builder. The arrays run as those of `art::BusArt` do.
struct BusModel {
    const art::BusArt* art = nullptr;
    SceneObject* root = nullptr;
    /// Everything that rides on the springs, in the root's frame: add parts and decals under it.
    SceneObject* body = nullptr;
    CarController* car = nullptr;

    MeshRenderer* skin = nullptr;
    MeshRenderer* roof = nullptr;
    MeshRenderer* rearSticker = nullptr;
    MeshRenderer* namePlate = nullptr;
    MeshRenderer* headLamps = nullptr;
    MeshRenderer* tailLamps = nullptr;
    MeshRenderer* reverseLamps = nullptr;
    MeshRenderer* shadow = nullptr;
    std::vector<MeshRenderer*> stockParts;
    std::array<MeshRenderer*, 4> doors{};  ///< Each object stands on its hinge.
    std::array<SceneObject*, 4> wheels{};
    std::array<SceneObject*, 2> wipers{};
    SceneObject* steeringWheel = nullptr;
};

/// A bus to look at, standing on `root`. It has a customiser, and a car controller that drives nothing.
BusModel BuildBusModel(SceneObject& root, art::BusKind kind);

}  // namespace busline
