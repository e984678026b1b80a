/*
 * Keeps track of which decals the player owns and which one sits on each target, and draws them
 * onto the bus. Buying, saving, loading and restoring all end in ApplyTo, which records the
 * choice, saves it if asked, reports it to the live data and draws it. `applied` holds what is on
 * the bus now, while the saved keys hold what comes back at the next load. `pendingIndex` links
 * the choice of a decal to the button that buys or saves it.
 */
#include "game/garage/fittings/bus_rear_sticker_manager.h"

#include "game/garage/fittings/bus_attachable_object.h"
#include "game/playerdata/live/live_data_manager.h"

namespace busline {
namespace {

/// Nothing, with the reason logged, for a renderer that cannot take a decal.
Material* DecalMaterial(MeshRenderer* renderer, int slot) {
    if (!renderer) {
        Log::Warning("[Decal] Renderer is null.");
        return nullptr;
    }
    Material* material = WritableMaterial(renderer, slot);
    if (!material) Log::Warning("[Decal] Renderer has no materials.");
    return material;
}

}  // namespace

SavedKey<std::string> BusRearStickerManager::GetOwnedKey() const {
    // The suffixes here and in GetTargetKey are part of the player's saved data; changing one
    // loses sight of what was stored under it.
    return SavedKey<std::string>(KeyBase() + "_rearStickersOwned");
}

SavedKey<int> BusRearStickerManager::GetTargetKey(TargetType target) const {
    return SavedKey<int>(KeyBase() + (target == TargetType::NamePlate ? "_decalOnPlate" : "_decalOnWindow"), -1);
}

// Ownership is settled first, because ApplyFirstOwned relies on it. That fallback runs just when
// loading has left the active target without a decal.
void BusRearStickerManager::OnCreate() {
    EnsureDefaultOwnedIsPersisted();
    MergeServerOwnership();
    if (autoLoadOnAwake) LoadSavedStickerIndexAndApply();
    if (StickerOn(activeTarget) < 0) ApplyFirstOwned();
    RefreshCoinsUI();
    if (!details.buyButton) return;
    // Removing the handler first keeps it from being registered twice, which would run a purchase
    // twice for one click.
    details.buyButton->Clicked.Remove(this);
    details.buyButton->Clicked.Add(this, &BusRearStickerManager::OnBuyOrSaveClicked);
}

void BusRearStickerManager::MergeServerOwnership() const {
    for (int index = 0; index < std::ssize(stickers); ++index) {
        const int id = stickers[index].id;
        if (id > 0 && HoldsId(OwnedAccessories(kStickersCategory), id)) AddToOwned(index);
    }
}

void BusRearStickerManager::LoadSavedStickerIndexAndApply() {
    // If just the shared key exists, say with 4, the window takes over 4. Once either target has
    // its own key the shared one is ignored, since it may have come from the name plate.
    const SavedKey<int> onWindow = GetTargetKey(TargetType::RearSticker);
    // A decal that was saved without its target belongs on the window.
    if (GetStickerKey().Exists() && !onWindow.Exists() && !GetTargetKey(TargetType::NamePlate).Exists()) {
        onWindow.Set(GetStickerKey().Get());
    }
    // These values come from storage, so they are not saved again. A target without a saved value
    // yields -1 and stays as it is.
    for (const TargetType target : kTargets) ApplyTo(target, GetTargetKey(target).Get(), false);
}

// The pick is not saved, so a mere default is not recorded as the player's choice.
void BusRearStickerManager::ApplyFirstOwned() {
    for (int index = 0; index < std::ssize(stickers); ++index) {
        if (IsOwned(index)) return ApplySticker(index, false);
    }
}

// Reapplies what is on the bus now, not what was saved. The index is held within the list: 5 with
// three decals becomes 2, and an empty list gives -1, which applies nothing.
void BusRearStickerManager::Restore() {
    const int last = static_cast<int>(stickers.size()) - 1;
    for (const TargetType target : kTargets) ApplyTo(target, std::min(StickerOn(target), last), false);
}

void BusRearStickerManager::OnChooseSticker(int index) {
    if (!ListingAt(index)) return;
    Describe(index, "Rear Window Sticker");
    details.Open(this, [this] { OnBuyOrSaveClicked(); });
}

void BusRearStickerManager::OnBuyOrSaveClicked() {
    if (!ListingAt(pendingIndex)) {
        return Log::Warning(
            "[BusRearStickerManager] Buy/Save clicked but no sticker selected (_pendingIndex invalid). "
            "Make sure you call OnChooseSticker(index) or use ApplyDesign buttons.");
    }
    // Noted before AddToOwned changes the answer, since the last step needs to know whether this
    // was a purchase.
    const bool isNew = !IsOwned(pendingIndex);
    if (isNew) {
        const int cost = stickers[pendingIndex].price;
        // A price of zero or less skips the payment altogether.
        const bool isPaid = cost <= 0 || SpendOnItem(cost);
        RefreshCoinsUI();
        // A refused purchase ends here, before anything is owned, shown or applied.
        if (!isPaid) return details.Refuse(cost);
        AddToOwned(pendingIndex);
    }
    // BusAttachableObject sets its object to its own saved state every frame, so it has to be
    // switched on there for the decal's object to stay visible.
    if (auto* attachable = FindFirst<BusAttachableObject>()) attachable->EnableObject();
    ApplySticker(pendingIndex);
    details.Accept();
    // The exchange comes first so that the flag is set on every pass. A purchase leaves the
    // details in any case; saving an owned decal does so if the flag was already set.
    if (std::exchange(openGarageOnNextSave, true) || isNew) LeaveDetails();
}

void BusRearStickerManager::ApplyDesign(std::string category, int index) {
    // Set before the purchase runs, because ApplyTo reports the decal under this category.
    serverCategory = std::move(category);
    pendingIndex = index;
    OnBuyOrSaveClicked();
}

void BusRearStickerManager::ApplyByServerId(int serverId) {
    for (int index = 0; index < std::ssize(stickers); ++index) {
        // Where several decals share an id, the first owned one is taken. It goes on the active
        // target and may be saved.
        if (stickers[index].id == serverId && IsOwned(index)) return ApplySticker(index);
    }
}

void BusRearStickerManager::ApplyTo(TargetType target, int index, bool save) {
    const Sticker* sticker = ItemAt(stickers, index);
    if (!sticker) return;
    // Recorded before drawing and whatever `save` says, so Restore can bring back a decal that was
    // never saved.
    applied[static_cast<size_t>(target)] = index;
    if (save && autoSaveOnApply) {
        GetTargetKey(target).Set(index);
        GetStickerKey().SetAndSave(index);
    }
    auto* liveData = LiveDataManager::Instance();
    // Not tied to `save`: loading and restoring report the decal too, provided it has a positive
    // id.
    if (liveData && sticker->id > 0) liveData->UpdateAccessory(serverCategory, sticker->id, 0, 0);
    Draw(*sticker, target == TargetType::NamePlate ? plateGroup : rearGroup);
    RefreshAndAutoSave();
}

void BusRearStickerManager::Draw(const Sticker& sticker, const TargetGroup& group) const {
    if (group.renderers.empty()) {
        Log::Warning(
            "[BusRearStickerManager] No target renderers assigned for active group. "
            "Selection still saved, but nothing can be applied visually.");
    }
    const AlbedoNames names{group.albedoProperty, fallbackAlbedoProperty};
    for (MeshRenderer* renderer : group.renderers) {
        Material* material = DecalMaterial(renderer, group.materialIndex);
        // One unusable renderer does not stop the others, and a decal without a texture source
        // leaves the materials untouched.
        if (!material || !sticker.albedo) continue;
        if (!names.Fit(*material)) Log::Warning("[Decal] No albedo-like property on {}", renderer->Owner().Name());
        names.SetAlbedo(*material, sticker.albedo());
    }
}

void BusRearStickerManager::SetGlassRenderersEnabled(bool enabled) const {
    // The qualified name selects the free function in the namespace rather than a class member of
    // that name.
    busline::SetEnabled(rearGlassRenderer, enabled);
    for (const TargetGroup* group : {&rearGroup, &plateGroup}) {
        for (MeshRenderer* renderer : group->renderers) busline::SetEnabled(renderer, enabled);
    }
}

// A missing child, or one without a renderer of its own, falls back to the first renderer found
// under the bus, even an inactive one. Both fields can therefore end up with the same renderer.
void BusRearStickerManager::BindFromBus(const SceneObject& busRoot, std::string_view rearChild,
                                        std::string_view plateChild) {
    const auto rendererOf = [&](std::string_view childName) {
        const SceneObject* child = busRoot.FindChild(childName);
        MeshRenderer* own = child ? child->Get<MeshRenderer>() : nullptr;
        return own ? own : busRoot.GetInChildren<MeshRenderer>(Inactive::Include);
    };
    if (!rearGlassRenderer) rearGlassRenderer = rendererOf(rearChild);
    if (!namePlateRenderer) namePlateRenderer = rendererOf(plateChild);
}

}  // namespace busline
