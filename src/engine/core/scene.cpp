/*
 * Creates the root objects of a scene through the current `World`, either bare or filled in by a
 * template.
 */
#include "engine/core/scene.h"

#include "engine/core/world.h"

namespace busline {

SceneObject& Scene::Create(std::string objectName, Vec3 position, Quat rotation) {
    // While the scene is being built this passes false, and the loader calls `FinishBuilding` for
    // the whole scene afterwards.
    SceneObject& object = World::Current().Create(std::move(objectName), *this, nullptr, isLoaded);
    object.SetLocalPose({position, rotation});
    return object;
}

SceneObject& Scene::Create(const ObjectTemplate& build, const Pose& pose) {
    World& world = World::Current();
    SceneObject& root = world.Create("Object", *this, nullptr, false);
    // Placed before `build` runs, so the template can already read where its root stands.
    root.SetLocalPose(pose);
    build(root);
    world.FinishBuilding(root);
    return root;
}

}  // namespace busline
