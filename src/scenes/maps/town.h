#pragma once

#include <memory>

#include "art/city/plan/road_network.h"
#include "engine/core/scenes.h"
#include "engine/render/texture.h"

namespace busline {

/// What the features of a town's scene are built from.
struct Town {
    std::string sceneName;
    art::MapLayout layout;
    art::RoadNetwork network;
    /// The town from above, north up, without lettering. It is square and covers `pictureArea`, in (x, z).
    TexturePtr picture;
    Rect pictureArea;
};

using TownPtr = std::shared_ptr<const Town>;

/// Something that lives in a town: missions, traffic, the train. It is called on the worker thread, where it may
/// generate its art, and gives the builder that adds it to the scene once the town itself stands.
using TownFeature = SceneBuilder (*)(const TownPtr& town);

/// The features of every town, in the order in which they are added.
std::vector<TownFeature> TownFeatures();

}  // namespace busline
