#pragma once

#include "game/garage/fittings/fitting_store.h"
#include "kits/vehicle/customization/paintwork.h"

namespace busline {

/// The skin that the bus of that save key wears.
inline SavedKey<int> SavedSkin(const std::string& busSaveKey) { return SavedKey<int>(busSaveKey + "_skin", 0); }

/// Sells a bus's skins and puts them on it. It also paints plain colours, through the kit's painters.
class Ostrel_VehicleUpgrade_PaintManager : public FittingStore {
public:
    /// A group without an albedo keeps the one it has.
    struct Maps {
        TextureSource albedo, emission, metallic;
    };

    struct SkinSet : StoreListing {
        SkinSet() {
            name = "Skin";
            description = "A strong blue skin to love at first glance.";
        }

        Maps body, roof, part1, part2, part3;
        bool useEmission = false;
        bool useMetallic = false;
        int serverPaintId = 101;  ///< 100 or less is never sent.
    };

    struct RendererGroup {
        std::vector<Ref<MeshRenderer>> renderers;
        std::vector<int> materialIndices;  ///< Slot 0 for the renderers that it does not reach.
    };

    /// A group whose textures are listed by skin.
    struct PerSkinGroup : RendererGroup {
        std::vector<TextureSource> albedoPerSkin, emissionPerSkin;
    };

    std::vector<SkinSet> skins;
    RendererGroup body, roof, part1, part2, part3;
    PerSkinGroup spoiler, bumper;
    AlbedoNames albedoNames;
    std::vector<Ref<Ostrel_VehicleUpgrade_Paint>> paints;
    Color color = kWhite;
    bool syncWithBackend = true;
    int busId = 5;

    static inline StaticEvent<int> OnSkinApplied;

    /// -1 until a skin has been applied.
    int CurrentSkinIndex() const { return currentSkinIndex; }
    void OnChooseSkin(int index);
    void OnBuyOrSaveClicked();
    /// Whether owned or not.
    void ApplySkin(int index, bool save = true);
    /// Owns every skin whose id is listed, and takes off a saved skin that is still not owned.
    void ApplyServerPaints(const IdList& serverPaintIds);

    void Paint(Color newColor);
    void PaintWithoutSave(Color newColor);
    void GetAllPainters();
    /// For a builder: collects the painters, and adds one when there is none.
    void SetUp();
    void RefreshAllMaterials();

    void Initialize() override;
    void Restore() override;

private:
    void OnCreate() override;
    void OnEnable() override { Start(RefreshMaterialsNextFrame()); }
    void OnStart() override { RefreshAllMaterials(); }
    void WriteTo(Ostrel_CustomizationLoadout& loadout) const override { loadout.paint = color; }
    const StoreListing* ListingAt(int index) const override { return ItemAt(skins, index); }
    SavedKey<std::string> GetOwnedKey() const override { return SavedKey<std::string>(KeyBase() + "_skinsOwned"); }
    SavedKey<int> GetSkinKey() const { return SavedSkin(KeyBase()); }

    void LoadSavedSkinIndexAndApply() { ApplySkin(GetSkinKey().GetOr(-1), false); }
    void AddOwned(int index) const;
    void TryEnsureBusRegistered() const;
    void TryEnsurePaintRegistered(int serverPaintId) const;
    void Dress(const RendererGroup& group, const Maps& maps, bool useEmission, bool useMetallic) const;
    Routine RefreshMaterialsNextFrame();

    int currentSkinIndex = -1;
    std::vector<Color> defaultColors;
};

/// Makes its object's button put on one skin. It checks no ownership, so it is only for skins that come with the bus.
class SkinButton : public Component {
public:
    Ref<Ostrel_VehicleUpgrade_PaintManager> manager;
    int skinIndex = 0;

private:
    void OnCreate() override;
};

}  // namespace busline
