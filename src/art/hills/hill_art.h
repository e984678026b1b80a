#pragma once

#include "art/city/textures/town_materials.h"
#include "art/hills/hill_land.h"
#include "art/map_textures.h"
#include "engine/render/mesh_renderer.h"

namespace busline::art {

/// The shapes of a hill road. The same layout always gives the same hills.
struct HillArt {
    struct Placed {
        Pose pose;
        Model model;
    };

    /// The ground and the road, to be seen from any distance. The road is `Finish::Asphalt`, and tea `Finish::Field`.
    std::vector<SceneryCell> land;
    std::vector<SceneryCell> props;
    /// Their textures run downstream along v.
    Model river;
    Model falls;
    std::vector<Vec3> feetOfFalls;
    /// Level sheets about their own origins, fine enough to be bent.
    std::vector<Placed> lakes;
    std::vector<Placed> sandbars;
    std::vector<Placed> people;
};

HillArt BuildHillArt(const HillLayout& layout, const HillRoad& road, const HillLand& land);
HillTextures PaintHillTextures(const HillLayout& layout);
TownMaterials PaintHillMaterials(HillTextures textures);

/// The rotor turns about its z axis, at `hub` of the tower.
struct TurbineArt {
    Model tower;
    Model rotor;
    Vec3 hub{0};
};

TurbineArt WindTurbine();

}  // namespace busline::art
