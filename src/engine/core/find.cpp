/*
 * Passes searches on to the current `World`, except that names are compared here over a list of
 * all its objects.
 */
#include "engine/core/find.h"

#include "engine/core/world.h"

namespace busline {

std::vector<Component*> detail::FindComponents(bool (*isWanted)(Component*), Inactive inactive, size_t most) {
    return World::Current().FindComponents(isWanted, inactive, most);
}

SceneObject* FindWithTag(std::string_view tag, Inactive inactive) {
    // A limit of 1 is enough, as only the first match is returned.
    const std::vector<SceneObject*> found = World::Current().FindTagged(tag, inactive, 1);
    return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag, Inactive inactive) {
    return World::Current().FindTagged(tag, inactive, SIZE_MAX);
}

// Builds the full list before comparing; of several objects with the same name the first in the
// list wins.
SceneObject* FindNamed(std::string_view name, Inactive inactive) {
    const std::vector<SceneObject*> all = AllObjects(inactive);
    const auto found = std::ranges::find(all, name, &SceneObject::Name);
    return found == all.end() ? nullptr : *found;
}

std::vector<SceneObject*> AllObjects(Inactive inactive) { return World::Current().AllObjects(inactive); }

}  // namespace busline
