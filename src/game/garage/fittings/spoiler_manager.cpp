/*
 * Shows one variant from a category of parts, remembers the choice under the category's key and
 * lays the saved skin's textures over it. Upgrade shows, textures and saves, while
 * UpgradeWithoutSave stops after showing and repainting. Ostrel_SpoilerSkinSync follows the saved
 * skin by comparing its key with the last one applied on each frame. It takes the shown variant
 * and the texture list from the manager, but writes to the material where the manager writes to
 * the renderer's slot override.
 */
#include "game/garage/fittings/spoiler_manager.h"

#include "game/garage/fittings/paint_manager.h"

namespace busline {

using PartManager = Ostrel_VehicleUpgrade_SpoilerManager;

void PartManager::OnStart() {
    // Until this flag is set OnEnable does nothing, so the first load is left to OnStart and is
    // not done twice.
    hasStarted = true;
    LoadAndApplySaved();
}

void PartManager::OnEnable() {
    // Another bus may have changed the choice while this one was put away.
    if (hasStarted) LoadAndApplySaved();
}

void PartManager::LoadAndApplySaved() {
    if (const int saved = SelectedPart(saveCategory).Get(); saved >= 0) Upgrade(saved);
}

void PartManager::Initialize() {
    // With a stockIndex of 2 and nothing saved, variant 2 is shown. With a stockIndex of -1 the
    // saved choice is not read at all.
    UpgradeWithoutSave(stockIndex >= 0 ? SelectedPart(saveCategory).GetOr(stockIndex) : Loadout().spoiler);
}

void PartManager::Restore() {
    // The key is removed so that the next LoadAndApplySaved reads -1 and does not bring the old
    // choice back.
    SelectedPart(saveCategory).Delete();
    SavedSettings::Save();
    UpgradeWithoutSave(stockIndex);
}

void PartManager::UpgradeWithoutSave(int index) {
    if (spoilers.empty()) return;
    // Must come before ShownBody below, which looks up the variant through this field.
    spoilerIndex = index;
    for (int i = 0; i < std::ssize(spoilers); ++i) SetActive(spoilers[i], i == index);
    if (ShownBody() && Loadout().HasPaint()) Paint(Loadout().paint);
}

void PartManager::Upgrade(int index) {
    UpgradeWithoutSave(index);
    if (!ItemAt(spoilers, index)) return;
    ApplySkinAlbedoToActiveSpoiler();
    Refresh();
    if (!AutoSaves()) return;
    SelectedPart(saveCategory).SetAndSave(index);
    Save();
}

// Leaves spoilerIndex alone, so the chosen variant is still known after everything has been hidden
// or shown.
void PartManager::SwitchAll(bool active) const {
    for (const auto& variant : spoilers) SetActive(variant, active);
}

Ostrel_VehicleUpgrade_Spoiler* PartManager::ShownBody() const {
    const auto* variant = ItemAt(spoilers, spoilerIndex);
    return variant && *variant && (*variant)->bodyRenderer ? variant->Get() : nullptr;
}

// If two entries name the same skin, the first wins. The pointer leads into skinAlbedos and is
// valid only until that list is changed.
const PartManager::SpoilerSkinAlbedo* PartManager::AlbedoFor(int skinIndex) const {
    const auto found = std::ranges::find(skinAlbedos, skinIndex, &SpoilerSkinAlbedo::skinIndex);
    return found == skinAlbedos.end() ? nullptr : &*found;
}

void PartManager::ApplySkinAlbedoToActiveSpoiler() const {
    const auto* variant = ShownBody();
    const SpoilerSkinAlbedo* entry = AlbedoFor(SavedSkin(paintManagerSaveKey).Get());
    // A renderer without slots has to stop here, as NearestSlot would clamp to an upper bound of
    // -1. With 3 slots, an index of 5 gives slot 2.
    if (!variant || !entry || variant->bodyRenderer->SlotCount() == 0) return;
    MeshRenderer& renderer = *variant->bodyRenderer;
    const int slot = NearestSlot(renderer, variant->index);
    const MaterialPtr& material = renderer.SharedMaterial(slot);
    if (!material) return;
    // The textures go into this renderer's override for the slot, so the shared material keeps its
    // own.
    PropertyBlock& block = renderer.slotOverrides[slot];
    if (entry->albedo && albedoNames.Fit(*material)) block.texture = entry->albedo;
    if (entry->emission && material->HasProperty(emissionProperty)) block.emissionMap = entry->emission;
}

void PartManager::OnSkinChanged(int skinIndex) const {
    // Saved first, because the next call reads the skin index back from this key and not from the
    // argument.
    SavedSkin(paintManagerSaveKey).SetAndSave(skinIndex);
    ApplySkinAlbedoToActiveSpoiler();
}

void PartManager::Paint(Color color) const {
    if (spoilerIndex == -1) return;
    // The hidden variants are painted as well, so they already have the colour when they are
    // switched on.
    for (const auto& variant : spoilers) {
        if (variant) variant->UpdatePaint(color);
    }
}

void PartManager::GetAllSpoilers() {
    const auto variants = Owner().GetAllInChildren<Ostrel_VehicleUpgrade_Spoiler>(Inactive::Include);
    spoilers.assign(variants.begin(), variants.end());
}

SavedKey<int> Ostrel_SpoilerSkinSync::SkinKey() const { return SavedSkin(paintManagerSaveKey); }

void Ostrel_SpoilerSkinSync::OnCreate() {
    if (!spoilerManager) spoilerManager = Owner().Get<PartManager>();
}

void Ostrel_SpoilerSkinSync::OnFrame() {
    if (SkinKey().Get() != lastAppliedSkinIndex) ForceApply();
}

void Ostrel_SpoilerSkinSync::ForceApply() {
    if (!spoilerManager) return;
    // The index is noted before the checks below, so a skin without an entry is warned about once
    // and not on every frame. With no manager the return above leaves it unchanged, and OnFrame
    // tries again.
    const int skin = lastAppliedSkinIndex = SkinKey().Get();
    const auto* variant = spoilerManager->ShownBody();
    if (!variant || spoilerManager->skinAlbedos.empty()) return;
    const auto* entry = spoilerManager->AlbedoFor(skin);
    if (!entry) {
        return Log::Warning(
            "[SpoilerSkinSync] No SpoilerSkinAlbedo entry found for skin index {}. "
            "Check your SpoilerManager's Skin Albedos list.",
            skin);
    }
    Material* material = WritableMaterial(variant->bodyRenderer, variant->index);
    if (!material) return;
    albedoNames.SetAlbedo(*material, entry->albedo);
    if (entry->emission && material->HasProperty(emissionProperty)) {
        material->emissionMap = entry->emission;
        material->keywords.insert(kEmissionKeyword);
    }
    Log::Info("[SpoilerSkinSync] Applied skin {} → spoiler [{}] mat slot {}", skin, spoilerManager->SpoilerIndex(),
              NearestSlot(*variant->bodyRenderer, variant->index));
}

}  // namespace busline
