#pragma once

#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace busline {

/// Objects that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    Scene(std::string name, bool isLoaded) : name(std::move(name)), isLoaded(isLoaded) {}

    const std::string& Name() const { return name; }
    /// False while its builder is still at work.
    bool IsLoaded() const { return isLoaded; }
    const std::vector<SceneObject*>& Roots() const { return roots; }

    SceneObject& Create(std::string objectName, Vec3 position = Vec3{0}, Quat rotation = kNoRotation);
    /// A root object built from a template.
    SceneObject& Create(const ObjectTemplate& build, const Pose& pose = {});

    /// The first under the roots, in their order. Unlike `FindFirst` it works while the scene is being built.
    template <class T>
    T* Find(Inactive inactive = Inactive::Include) const {
        for (const SceneObject* root : roots) {
            if (!root->IsActiveSelf() && inactive == Inactive::Skip) continue;
            if (T* found = root->GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

private:
    friend class SceneObject;
    friend class World;

    std::string name;
    bool isLoaded;
    std::vector<SceneObject*> roots;
};

}  // namespace busline
