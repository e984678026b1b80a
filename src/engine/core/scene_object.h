#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"

namespace busline {

class Scene;

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

/// What stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };

/// A named place in a scene, with children and components.
class SceneObject final : public Tracked {
public:
    /// Scenes, parents and `Instantiate` make objects.
    SceneObject(uint64_t id, std::string name, Scene& scene, bool isLive);

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    void SetTag(std::string newTag);
    /// A new child starts on its parent's layer.
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer) { layer = newLayer; }
    /// Rises in creation order and is never used again.
    uint64_t Id() const { return id; }
    Scene& GetScene() const { return *scene; }

    /// The object's own switch.
    bool IsActiveSelf() const { return isActiveSelf; }
    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return isActive; }
    /// Active and no longer being built: its components get their callbacks.
    bool IsRunning() const { return isActive && isLive; }
    /// It will be destroyed at the end of this frame.
    bool IsDoomed() const { return isDoomed || (parent && parent->IsDoomed()); }
    void SetActive(bool active);

    SceneObject* Parent() const { return parent; }
    SceneObject& Root();
    /// Copy the list before a loop that adds or moves children.
    const std::vector<SceneObject*>& Children() const { return children; }
    SceneObject& AddChild(std::string childName, Vec3 position = Vec3{0}, Quat rotation = kNoRotation);
    /// A direct child, or a deeper one by a path such as "Body/Door".
    SceneObject* FindChild(std::string_view path) const;
    /// The first of that name at any depth.
    SceneObject* FindDescendant(std::string_view wanted) const;
    /// Also true for the object itself.
    bool IsUnder(const SceneObject& ancestor) const;
    /// No parent makes it a root of its scene.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// Later siblings draw over earlier ones in the interface. The index is clamped.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEuler() const { return ToEuler(local.rotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local.rotation}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local.position, rotation}); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
    Quat Rotation() const;
    Pose WorldPose() const { return {Position(), Rotation()}; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const;
    void SetPose(const Pose& pose);
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Turns about the object's own axes.
    void Rotate(Quat turn) { SetLocalRotation(glm::normalize(local.rotation * turn)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 TransformPoint(Vec3 point) const { return Vec3{WorldMatrix() * Vec4{point, 1}}; }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    /// On a running object the component's `OnCreate` runs before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Adopt(std::make_unique<T>(), nullptr));
    }

    /// `setUp` fills in the component's fields ahead of its `OnCreate`.
    template <class T>
    T& Add(const std::function<void(T&)>& setUp) {
        return static_cast<T&>(Adopt(std::make_unique<T>(), [&](Component& added) { setUp(static_cast<T&>(added)); }));
    }

    template <class T>
    T* Get() const {
        // The interface asks every object on screen for the same few types each frame, and a cast that fails
        // compares type names.
        const std::type_info* wanted = &typeid(T);
        for (const Lookup& lookup : lookups) {
            if (lookup.type == wanted) return const_cast<T*>(static_cast<const T*>(lookup.found));
        }
        T* match = nullptr;
        for (const auto& component : components) {
            if ((match = dynamic_cast<T*>(component.get()))) break;
        }
        lookups.push_back({wanted, match});
        return match;
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    /// On this object or below it, depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->isActiveSelf || inactive == Inactive::Include) found = (*child)->GetInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        for (const SceneObject* object : Subtree(inactive)) object->Collect(found);
        return found;
    }

    /// This object and everything below it, depth first.
    std::vector<SceneObject*> Subtree(Inactive inactive = Inactive::Include);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    /// What `Get` found for a type, or that it found nothing, until the components change.
    struct Lookup {
        const std::type_info* type;
        const void* found;
    };

    Component& Adopt(std::unique_ptr<Component> component, const std::function<void(Component&)>& setUp);
    void ForgetComponent(const Component& component);
    std::vector<SceneObject*>& Siblings() const;
    void CollectSubtree(std::vector<SceneObject*>& found, Inactive inactive);
    void InheritActive();
    void MarkMoved();

    uint64_t id;
    std::string name;
    std::string tag;
    Layer layer = Layer::Default;
    Scene* scene;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    mutable std::vector<Lookup> lookups;

    bool isActiveSelf = true;
    bool isActive = true;
    bool isLive;
    bool isDoomed = false;

    Pose local;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation = kNoRotation;
    mutable bool isWorldStale = true;
};

/// Builds an object's components and children. None of them gets `OnCreate` until it returns.
using ObjectTemplate = std::function<void(SceneObject& root)>;

/// An empty root object in the active scene.
SceneObject& CreateObject(std::string name);
/// Builds a template at `parent`'s origin, or as a root of the active scene. The template names the object.
SceneObject& Instantiate(const ObjectTemplate& build, SceneObject* parent = nullptr);
/// The same, standing at a pose in the world by the time its `OnCreate`s run.
SceneObject& Instantiate(const ObjectTemplate& build, const Pose& pose, SceneObject* parent = nullptr);

/// Makes the object a root that no scene load or unload touches.
void KeepAcrossLoads(SceneObject& object);

/// Takes effect at the end of the frame. An empty pointer is skipped, here and below.
void Destroy(SceneObject* object);
void DestroyAfter(SceneObject* object, float gameSeconds);
void SetActive(SceneObject* object, bool active);

}  // namespace busline
