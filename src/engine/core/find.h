#pragma once

#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"

// Searches of everything that is loaded. Results come in creation order.
namespace busline {

namespace detail {
std::vector<Component*> FindComponents(bool (*isWanted)(Component*), Inactive inactive, size_t most);

template <class T>
bool IsA(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
}
}  // namespace detail

SceneObject* FindWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);

/// These two walk every object: keep them out of per-frame work.
SceneObject* FindNamed(std::string_view name, Inactive inactive = Inactive::Skip);
std::vector<SceneObject*> AllObjects(Inactive inactive = Inactive::Skip);

/// Components of that type or one derived from it, whether enabled or not.
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (Component* each : detail::FindComponents(&detail::IsA<T>, inactive, SIZE_MAX)) {
        found.push_back(dynamic_cast<T*>(each));
    }
    return found;
}

template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    const std::vector<Component*> found = detail::FindComponents(&detail::IsA<T>, inactive, 1);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

/// The component on or under the first object with that tag.
template <class T>
T* FindOnTagged(std::string_view tag) {
    const SceneObject* tagged = FindWithTag(tag);
    return tagged ? tagged->GetInChildren<T>() : nullptr;
}

template <class T>
T* FindByTagOrType(std::string_view tag) {
    T* tagged = FindOnTagged<T>(tag);
    return tagged ? tagged : FindFirst<T>();
}

}  // namespace busline
