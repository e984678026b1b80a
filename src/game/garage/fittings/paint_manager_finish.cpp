// The paint manager's work on the bus itself: skins and colours.
#include "game/garage/fittings/paint_manager.h"
#include "game/garage/fittings/spoiler_manager.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

using PaintManager = Ostrel_VehicleUpgrade_PaintManager;
using PartManager = Ostrel_VehicleUpgrade_SpoilerManager;

// Pairs renderers with slots by position: three renderers with the indices {2} use slots 2, 0 and
// 0. A slot beyond a renderer's range is moved to the nearest one. Renderers that yield no
// material are left out, so the result can be shorter than the group and its positions must not be
// matched back to the renderers.
std::vector<Material*> MaterialsOf(const PaintManager::RendererGroup& group) {
    std::vector<Material*> materials;
    for (int i = 0; i < std::ssize(group.renderers); ++i) {
        const int* slot = ItemAt(group.materialIndices, i);
        if (Material* material = WritableMaterial(group.renderers[i], slot ? *slot : 0)) materials.push_back(material);
    }
    return materials;
}

// Map and keyword change together, so the shader feature is on exactly when there is a texture.
// Unlike an albedo, a null texture here clears what was there.
void SwitchMap(Material& material, TexturePtr Material::* map, const char* keyword, const TexturePtr& texture) {
    material.*map = texture;
    if (texture) {
        material.keywords.insert(keyword);
    } else {
        material.keywords.erase(keyword);
    }
}

std::vector<PartManager*> PartManagersOf(const CarController* car) {
    return car ? car->Owner().GetAllInChildren<PartManager>(Inactive::Include) : std::vector<PartManager*>{};
}

}  // namespace

void PaintManager::ApplySkin(int index, bool save) {
    const SkinSet* skin = ItemAt(skins, index);
    // An unknown index changes nothing. This is what makes the -1 of a bus without a saved skin
    // harmless when the skin is loaded.
    if (!skin) return;
    // Set ahead of the event, so that a listener asking for the current skin gets the new one.
    currentSkinIndex = index;
    OnSkinApplied.Raise(index);

    for (const PerSkinGroup* group : {&spoiler, &bumper}) {
        const TextureSource* albedo = ItemAt(group->albedoPerSkin, index);
        const TextureSource* emission = ItemAt(group->emissionPerSkin, index);
        // Without an albedo entry for this skin the group is not touched, and its emission stays
        // too. With one, a missing emission entry passes through as null and switches emission
        // off.
        if (albedo) Dress(*group, {.albedo = *albedo, .emission = emission ? *emission : nullptr}, true, false);
    }
    const std::pair<const RendererGroup&, const Maps&> groups[] = {
        {body, skin->body}, {roof, skin->roof}, {part1, skin->part1}, {part2, skin->part2}, {part3, skin->part3}};
    for (const auto& [group, maps] : groups) Dress(group, maps, skin->useEmission, skin->useMetallic);

    if (save && autoSaveOnApply) GetSkinKey().SetAndSave(index);
    for (PartManager* parts : PartManagersOf(Car())) parts->OnSkinChanged(index);
    RefreshAndAutoSave();
}

void PaintManager::Dress(const RendererGroup& group, const Maps& maps, bool useEmission, bool useMetallic) const {
    for (Material* material : MaterialsOf(group)) {
        // A texture source runs for each material found, so a group without materials makes no
        // textures. The flags are tested before the other sources run, so an unused emission or
        // metallic map is not made either.
        albedoNames.SetAlbedo(*material, TextureOf(maps.albedo));
        SwitchMap(*material, &Material::emissionMap, kEmissionKeyword,
                  useEmission ? TextureOf(maps.emission) : nullptr);
        SwitchMap(*material, &Material::metallicMap, kMetallicKeyword,
                  useMetallic ? TextureOf(maps.metallic) : nullptr);
    }
}

void PaintManager::RefreshAllMaterials() {
    const RendererGroup* const groups[] = {&body, &roof, &part1, &part2, &part3, &spoiler, &bumper};
    for (const RendererGroup* group : groups) {
        for (Material* material : MaterialsOf(*group)) material->boundShader = nullptr;
    }
}

Routine PaintManager::RefreshMaterialsNextFrame() {
    co_await NextFrame();
    RefreshAllMaterials();
}

void PaintManager::Initialize() {
    if (!paints.empty()) {
        color = Loadout().paint;
        if (Loadout().HasPaint()) Paint(color);
        defaultColors.clear();
        for (const auto& painter : paints) {
            // White fills the place of a missing painter or material. Skipping it would shift the
            // later colours, as Restore matches the two lists by position.
            defaultColors.push_back(painter && painter->paintMaterial ? painter->paintMaterial->color : kWhite);
        }
    }
    LoadSavedSkinIndexAndApply();
}

void PaintManager::Restore() {
    color = Loadout().paint;
    // The shorter length is used because the colours are still empty if Initialize has not run,
    // and painters may have been collected since.
    for (size_t i = 0; i < std::min(paints.size(), defaultColors.size()); ++i) {
        if (paints[i]) paints[i]->UpdatePaint(defaultColors[i]);
    }
    // With three skins left and a current index of 4, skin 2 is applied. An index of -1 passes
    // through and does nothing.
    ApplySkin(std::min(currentSkinIndex, static_cast<int>(skins.size()) - 1));
}

void PaintManager::PaintWithoutSave(Color newColor) {
    if (paints.empty()) return;
    color = newColor;
    for (const auto& painter : paints) {
        if (painter) painter->UpdatePaint(color);
    }
    // The colour is wrapped in a temporary loadout to reuse its HasPaint test. A colour that does
    // not count as paint still reaches the painters above, but not the parts.
    if (!Ostrel_CustomizationLoadout{.paint = color}.HasPaint()) return;
    for (const PartManager* parts : PartManagersOf(Car())) parts->Paint(color);
}

void PaintManager::Paint(Color newColor) {
    // PaintWithoutSave makes the same check, but without this one a bus that has no painters would
    // still refresh and save.
    if (paints.empty()) return;
    PaintWithoutSave(newColor);
    RefreshAndAutoSave();
}

void PaintManager::GetAllPainters() {
    const auto painters = Owner().GetAllInChildren<Ostrel_VehicleUpgrade_Paint>(Inactive::Include);
    paints.assign(painters.begin(), painters.end());
}

void PaintManager::SetUp() {
    GetAllPainters();
    // The search includes inactive children, so a second call finds the painter added by the first
    // and adds no other.
    if (paints.empty()) paints.emplace_back(Owner().AddChild("Paint_1").Add<Ostrel_VehicleUpgrade_Paint>());
}

}  // namespace busline
