/*
 * Holds the table of playable maps against the build list, the layout files and the translated
 * titles, so that a row added in one place and forgotten in another fails here.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/resources.h"
#include "game/shell/boot/play_request.h"
#include "game/shell/localization.h"
#include "game/shell/scene_names.h"
#include "scenes/shell/build_list.h"
#include "support/test_engine.h"

namespace busline {
namespace {

TEST(MapTable, EveryRowHasItsLayoutItsTitleAndItsPlaceInTheBuild) {
    TestEngine engine;
    std::set<std::string> built;
    for (const SceneRecipe& recipe : BuildList()) built.insert(recipe.name);
    std::set<std::string> downloadedKeys;
    for (const PlayableMap& map : kPlayableMaps) {
        SCOPED_TRACE(map.scene);
        EXPECT_TRUE(IsPlayableMap(map.scene));
        EXPECT_EQ(IsFetchableScene(map.scene), map.isDownloaded);
        // A map is either built in or downloaded: a downloaded one in the build list fails as
        // surely as a built-in one missing from it.
        EXPECT_EQ(built.contains(map.scene), !map.isDownloaded);
        const std::string layout = map.isDownloaded ? fmt::format("../content/{}/layout.json", map.source)
                                                    : fmt::format("maps/{}.json", map.source);
        EXPECT_TRUE(Resources::Read(layout)) << layout;
        EXPECT_FALSE(LocalizedOr(map.title, "").empty());
        // The insert reports false for a key already in the set, so two downloaded maps cannot
        // share one.
        if (map.isDownloaded) EXPECT_TRUE(downloadedKeys.insert(map.downloadedKey).second);
    }
    EXPECT_FALSE(IsPlayableMap(kWorldScene));
    EXPECT_EQ(ContentKeyOf(kRozuzoruMap), "rozuzoru");
    EXPECT_EQ(ContentKeyOf(kCoastMap), kCoastMap);
}

}  // namespace
}  // namespace busline
