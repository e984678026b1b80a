/*
 * Keeps the tree of objects with their local poses, inherited active state and components.
 * `SetLocalPose`, `SetLocalScale` and `SetParent` go through `MarkMoved`, which marks the whole
 * subtree stale and tells its components; a world matrix is worked out only when next asked for.
 * Creation, relinking, component callbacks and destruction go through `World`. An object built
 * from a template is created as not live, filled in and then passed to `FinishBuilding`.
 */
#include "engine/core/scene_object.h"

#include <stdexcept>

#include "engine/core/scenes.h"
#include "engine/core/world.h"

namespace busline {
namespace {

// An axis divided by zero gives 0 instead of infinity or NaN: (4, 6, 2) by (2, 0, 1) is (2, 0, 2).
Vec3 SafeDivide(Vec3 value, Vec3 by) {
    const auto axis = [&](int i) { return by[i] == 0 ? 0 : value[i] / by[i]; };
    return {axis(0), axis(1), axis(2)};
}

SceneObject& Build(const ObjectTemplate& build, const Pose* pose, SceneObject* parent) {
    World& world = World::Current();
    SceneObject& root = world.Create("Object", parent ? parent->GetScene() : Scenes::Active(), parent, false);
    build(root);
    // Applied after the template, so it overrides any root pose set there and carries the children
    // along. Without a pose the template's own stands.
    if (pose) root.SetPose(*pose);
    world.FinishBuilding(root);
    return root;
}

}  // namespace

SceneObject::SceneObject(uint64_t id, std::string name, Scene& scene, bool isLive)
    : id(id), name(std::move(name)), scene(&scene), isLive(isLive) {}

void SceneObject::SetTag(std::string newTag) { World::Current().Retag(*this, std::move(newTag)); }

void SceneObject::SetActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    InheritActive();
}

void SceneObject::InheritActive() {
    const bool active = isActiveSelf && (!parent || parent->isActive);
    if (isActive == active) return;
    // The object itself is always included, but children that are switched off themselves are left
    // out with all below them: they were inactive before and stay so.
    const std::vector<SceneObject*> affected = Subtree(Inactive::Skip);
    // All flags change before `Refresh`, so that it finds the whole subtree in its new state.
    for (SceneObject* object : affected) object->isActive = active;
    World::Current().Refresh(affected);
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

SceneObject& SceneObject::AddChild(std::string childName, Vec3 position, Quat rotation) {
    SceneObject& child = World::Current().Create(std::move(childName), *scene, this, isLive);
    child.local = {position, rotation};
    return child;
}

// For "a/b" this finds child "a" and asks it for "b". Only the first child of a given name is
// followed, even if a later namesake holds the rest of the path.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
    if (child == children.end()) return nullptr;
    return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

// Depth first: everything below one child is searched before its next sibling.
SceneObject* SceneObject::FindDescendant(std::string_view wanted) const {
    for (SceneObject* child : children) {
        if (SceneObject* found = child->name == wanted ? child : child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent) return;
    // `IsUnder` counts the object itself, so this also refuses making it its own parent.
    if (newParent && newParent->IsUnder(*this)) throw std::logic_error("'" + name + "' cannot be its own ancestor");
    // Read before relinking, because both are worked out through the old parent.
    const Pose pose = WorldPose();
    const Vec3 scale = WorldScale();

    World::Relink(*this, newParent ? *newParent->scene : *scene, newParent);
    // Cannot be left to `SetPose`, which does nothing when the new local pose happens to equal the
    // old one, although the world matrix has changed with the parent.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPose(pose);
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
        SetLocalScale(parent ? SafeDivide(scale, parent->WorldScale()) : scale);
    }
    InheritActive();
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return parent ? parent->children : scene->roots; }

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

// The index counts without the object itself: in A, B, C, moving A to 2 gives B, C, A. Larger
// values are clamped to the end.
void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

std::vector<SceneObject*> SceneObject::Subtree(Inactive inactive) {
    std::vector<SceneObject*> found;
    CollectSubtree(found, inactive);
    return found;
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& found, Inactive inactive) {
    found.push_back(this);
    for (SceneObject* child : children) {
        if (child->isActiveSelf || inactive == Inactive::Include) child->CollectSubtree(found, inactive);
    }
}

void SceneObject::SetLocalPose(const Pose& pose) {
    if (pose.position == local.position && pose.rotation == local.rotation) return;
    local = pose;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    MarkMoved();
}

// Goes on through objects that are already stale, since their components are told of every move
// and not just the first.
void SceneObject::MarkMoved() {
    isWorldStale = true;
    for (const auto& component : components) {
        if (!component->Skips(Component::Call::Moved)) component->OnMoved();
    }
    for (SceneObject* child : children) child->MarkMoved();
}

const Mat4& SceneObject::WorldMatrix() const {
    if (isWorldStale) {
        worldMatrix = parent ? parent->WorldMatrix() * ToMatrix(local, localScale) : ToMatrix(local, localScale);
        // Reads the parent's field directly, which is up to date only because the line above has
        // called the parent's `WorldMatrix`.
        worldRotation = parent ? parent->worldRotation * local.rotation : local.rotation;
        isWorldStale = false;
    }
    return worldMatrix;
}

Quat SceneObject::Rotation() const {
    // Called for its side effect of refreshing `worldRotation`.
    WorldMatrix();
    return worldRotation;
}

Vec3 SceneObject::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void SceneObject::SetPose(const Pose& pose) {
    if (!parent) return SetLocalPose(pose);
    SetLocalPose({parent->InverseTransformPoint(pose.position), Inverse(parent->Rotation()) * pose.rotation});
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

// Undoes the outermost transform first, then this one's position, rotation and scale in turn. At
// (1, 0, 0), unrotated and with scale 2, the point (5, 0, 0) becomes (2, 0, 0).
Vec3 SceneObject::InverseTransformPoint(Vec3 point) const {
    if (parent) point = parent->InverseTransformPoint(point);
    return SafeDivide(Inverse(local.rotation) * (point - local.position), localScale);
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component, const std::function<void(Component&)>& setUp) {
    Component& added = *components.emplace_back(std::move(component));
    // Cached lookups may no longer hold once the set of components changes.
    lookups.clear();
    added.owner = this;
    World::Current().Register(added);
    // Runs with the owner set but ahead of `World::Create`, so the component has its settings by
    // then.
    if (setUp) setUp(added);
    World::Current().Create(added);
    World::Current().Refresh(added);
    return added;
}

void SceneObject::ForgetComponent(const Component& component) {
    std::erase_if(components, [&](const auto& own) { return own.get() == &component; });
    lookups.clear();
}

SceneObject& CreateObject(std::string name) { return Scenes::Active().Create(std::move(name)); }

SceneObject& Instantiate(const ObjectTemplate& build, SceneObject* parent) { return Build(build, nullptr, parent); }

SceneObject& Instantiate(const ObjectTemplate& build, const Pose& pose, SceneObject* parent) {
    return Build(build, &pose, parent);
}

void KeepAcrossLoads(SceneObject& object) {
    // Detaches it within its present scene, with `MarkMoved` and the active state brought up to
    // date, so that `Relink` only has to move a root to the lasting scene.
    object.SetParent(nullptr);
    World::Relink(object, World::Current().lasting, nullptr);
}

void Destroy(SceneObject* object) {
    if (object) World::Current().Doom(*object);
}

void DestroyAfter(SceneObject* object, float gameSeconds) {
    // The timer belongs to a component added to the object itself, and the plain pointer in the
    // lambda relies on the timer not outliving it.
    if (object) object->Add<Component>().After(gameSeconds, [object] { Destroy(object); });
}

void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace busline
