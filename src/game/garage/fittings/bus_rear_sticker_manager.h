#pragma once

#include "game/garage/fittings/fitting_store.h"

namespace busline {

/// Sells a bus's decals and puts them on its rear window or its name plate, whichever is the active target.
class BusRearStickerManager : public FittingStore {
public:
    enum class TargetType { RearSticker, NamePlate };

    struct TargetGroup {
        std::vector<Ref<MeshRenderer>> renderers;
        int materialIndex = 0;
        std::string albedoProperty = kBaseMapProperty;
    };

    struct Sticker : StoreListing {
        Sticker() {
            name = "Rear Window";
            description = "Bus rear window sticker.";
        }

        TextureSource albedo;
        int id = 80;  ///< In the profile's accessory lists; 0 or less is none.
    };

    std::vector<Sticker> stickers;
    TargetGroup rearGroup, plateGroup;
    Ref<MeshRenderer> rearGlassRenderer, namePlateRenderer;
    std::string fallbackAlbedoProperty = kMainTexProperty;
    TargetType activeTarget = TargetType::RearSticker;

    /// The decal that has been applied there; -1 for none.
    int StickerOn(TargetType target) const { return applied[static_cast<size_t>(target)]; }
    void SetActiveTargetRearSticker() { activeTarget = TargetType::RearSticker; }
    void SetActiveTargetNamePlate() { activeTarget = TargetType::NamePlate; }

    void OnChooseSticker(int index);
    void OnBuyOrSaveClicked();
    /// Each buys or saves one decal. Its category stays for whatever is reported afterwards.
    void ApplyDesign0() { ApplyDesign("rearwindow", 0); }
    void ApplyDesign1() { ApplyDesign("namebanners", 1); }
    void ApplyDesign2() { ApplyDesign("windshield", 2); }
    void ApplyDesign3() { ApplyDesign(kStickersCategory, 3); }

    void ApplySticker(int index, bool save = true) { ApplyTo(activeTarget, index, save); }
    /// Only a decal that is owned.
    void ApplyByServerId(int serverId);
    /// Owns every decal that the profile lists among its stickers.
    void MergeServerOwnership() const;
    void SetGlassRenderersEnabled(bool enabled) const;
    /// Fills in the two single renderers where they are unset: the named child's, else the bus's first.
    void BindFromBus(const SceneObject& busRoot, std::string_view rearChild, std::string_view plateChild);

    void Initialize() override { LoadSavedStickerIndexAndApply(); }
    void Restore() override;

private:
    static constexpr const char* kStickersCategory = "stickers";
    static constexpr std::array kTargets{TargetType::RearSticker, TargetType::NamePlate};

    void OnCreate() override;
    const StoreListing* ListingAt(int index) const override { return ItemAt(stickers, index); }
    SavedKey<std::string> GetOwnedKey() const override;
    /// The decal that was saved last, on either target.
    SavedKey<int> GetStickerKey() const { return SavedKey<int>(KeyBase() + "_rearSticker", -1); }
    SavedKey<int> GetTargetKey(TargetType target) const;

    void LoadSavedStickerIndexAndApply();
    void ApplyFirstOwned();
    void ApplyDesign(std::string category, int index);
    void ApplyTo(TargetType target, int index, bool save);
    void Draw(const Sticker& sticker, const TargetGroup& group) const;

    std::array<int, kTargets.size()> applied{-1, -1};
    std::string serverCategory = kStickersCategory;
};

}  // namespace busline
