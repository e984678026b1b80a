#pragma once

#include "engine/core/core.h"
#include "game/garage/fittings/material_slots.h"
#include "kits/vehicle/customization/customizer.h"
#include "kits/vehicle/customization/paintwork.h"

namespace busline {

/// The variant that the player has chosen in a category, for every bus.
inline SavedKey<int> SelectedPart(const std::string& category) { return SavedKey<int>("sel_" + category, -1); }

/// Shows at most one variant of a category of parts, textured to match the bus's skin.
class Ostrel_VehicleUpgrade_SpoilerManager : public Ostrel_UpgradeComponent {
public:
    struct SpoilerSkinAlbedo {
        std::string label = "Skin 0";
        int skinIndex = 0;
        TexturePtr albedo, emission;
    };

    std::vector<Ref<Ostrel_VehicleUpgrade_Spoiler>> spoilers;
    /// The variant that the bus is sold with. A category that has one never follows the loadout, whose one index may
    /// be another category's.
    int stockIndex = -1;
    std::string saveCategory = "spoilers";
    std::string paintManagerSaveKey = kDefaultBusSaveKey;
    std::vector<SpoilerSkinAlbedo> skinAlbedos;
    AlbedoNames albedoNames;
    std::string emissionProperty = kEmissionMapProperty;

    /// -1 for none.
    int SpoilerIndex() const { return spoilerIndex; }
    /// Nothing unless a variant with a body renderer is shown.
    Ostrel_VehicleUpgrade_Spoiler* ShownBody() const;
    const SpoilerSkinAlbedo* AlbedoFor(int skinIndex) const;

    /// An index without a variant hides them all and saves nothing.
    void Upgrade(int index);
    void UpgradeWithoutSave(int index);
    void LoadAndApplySaved();
    void ApplySkinAlbedoToActiveSpoiler() const;
    void RefreshSkinAlbedoFromSaved() const { ApplySkinAlbedoToActiveSpoiler(); }
    void OnSkinChanged(int skinIndex) const;
    void Paint(Color color) const;
    void GetAllSpoilers();

    void Initialize() override;
    void Restore() override;
    void DisableAll() override { SwitchAll(false); }
    void EnableAll() override { SwitchAll(true); }

private:
    void OnEnable() override;
    void OnStart() override;
    void WriteTo(Ostrel_CustomizationLoadout& loadout) const override { loadout.spoiler = spoilerIndex; }
    void SwitchAll(bool active) const;

    int spoilerIndex = -1;
    bool hasStarted = false;
};

/// Writes the saved skin's textures into the shown part's own material, whenever that skin changes.
class Ostrel_SpoilerSkinSync : public Component {
public:
    Ref<Ostrel_VehicleUpgrade_SpoilerManager> spoilerManager;  ///< The one on its own object when unset.
    std::string paintManagerSaveKey = kDefaultBusSaveKey;
    AlbedoNames albedoNames;
    std::string emissionProperty = kEmissionMapProperty;

    SavedKey<int> SkinKey() const;
    void ForceApply();

private:
    void OnCreate() override;
    void OnStart() override { ForceApply(); }
    void OnFrame() override;

    int lastAppliedSkinIndex = -99;
};

}  // namespace busline
