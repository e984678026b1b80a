/*
 * Joins the recipes of the shell, menu, town and workshop scenes into one list, in a fixed order
 * with the entry scene at its head.
 */
#include "scenes/shell/build_list.h"

#include <algorithm>
#include <iterator>

#include "scenes/maps/town_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/shell/shell_scenes.h"
#include "scenes/workshop/workshop_scene.h"

namespace busline {

std::vector<SceneRecipe> BuildList() {
    std::vector<SceneRecipe> scenes;
    scenes.push_back(EntrySceneRecipe());
    scenes.push_back(LoadingSceneRecipe());
    scenes.push_back(LoaderSceneRecipe());
    scenes.push_back(MenuSceneRecipe());
    scenes.push_back(WorldSceneRecipe());
    // The town recipes arrive as a range, so they are moved in one by one.
    std::ranges::move(TownRecipes(), std::back_inserter(scenes));
    scenes.push_back(WorkshopSceneRecipe());
    return scenes;
}

}  // namespace busline
