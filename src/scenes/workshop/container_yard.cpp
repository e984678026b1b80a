/*
 * Loads yards of stacked containers from JSON content, either as a template or as a whole scene.
 * Parsing and model making happen while preparing; the returned builder then only places objects,
 * and the scene loader wraps that same builder.
 */
#include "scenes/workshop/container_yard.h"

#include <stdexcept>

#include "art/traffic/traffic.h"
#include "art/workshop/test_ground.h"
#include "engine/content/content.h"
#include "engine/net/json_record.h"

namespace busline::workshop {

namespace {

/// A row of container stacks that begins at (x, z).
struct Yard {
    float x = 0;
    float z = 0;
    int paint = 0;
    bool hasTraffic = false;
    JSON_FIELDS(x, z, paint, hasTraffic)
};

constexpr int kStacks = 4;
constexpr Vec3 kPitch{0, 2.6f, 6.4f};

// Throws with the parser's message when the data is no valid yard. The builder keeps its own
// copies of the record and the name, so it does not refer back to `asset`.
ObjectTemplate PrepareYard(const ContentAsset& asset, PrepareProgress&) {
    std::string error;
    const std::optional<Yard> yard = FromJson<Yard>(asset.Data(), &error);
    if (!yard) throw std::runtime_error(error);
    return [yard = *yard, name = asset.name, container = art::FreightContainer(yard->paint)](SceneObject& root) {
        root.SetName(name);
        SceneObject& row = root.AddChild("Containers", {yard.x, 0, yard.z});
        for (int stack = 0; stack < kStacks; ++stack) {
            // Even stacks get one container and odd ones two, so four stacks hold six.
            for (int level = 0; level <= stack % 2; ++level) {
                // Multiplied axis by axis: level 1 of stack 3 stands at {0, 2.6, 19.2}.
                AddModel(row.AddChild("Container", kPitch * Vec3{0, level, stack}), container);
            }
        }
        if (!yard.hasTraffic) return;
        SceneObject& lorry = row.AddChild("Lorry", {0, 0, -8});
        lorry.SetTag("traffic");
        lorry.SetActive(false);
        AddModel(lorry, art::ParkedVehicle(art::TrafficKind::Lorry, yard.paint));
    };
}

SceneBuilder PrepareYardScene(const ContentAsset& asset, PrepareProgress& progress) {
    return [yard = PrepareYard(asset, progress)](Scene& scene) { scene.Create(yard); };
}

}  // namespace

void RegisterYardLoaders() {
    Content::RegisterTemplateLoader("yard", PrepareYard);
    Content::RegisterSceneLoader("yard-scene", PrepareYardScene);
}

}  // namespace busline::workshop
