// The paint manager as a shop.
#include "game/garage/fittings/paint_manager.h"

#include "game/garage/store/owned_buses.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/progress/wallet.h"

namespace busline {
namespace {

constexpr int kLastLocalPaintId = 100;
constexpr const char* kBlankDescription = "Bus Skin";

}  // namespace

void Ostrel_VehicleUpgrade_PaintManager::OnCreate() {
    // The call returns just the defaults that were missing from the saved set, so a later start
    // does not register the same paints again.
    for (const int index : EnsureDefaultOwnedIsPersisted()) TryEnsurePaintRegistered(skins[index].serverPaintId);
    TryEnsureBusRegistered();
    if (autoLoadOnAwake) LoadSavedSkinIndexAndApply();
    RefreshCoinsUI();
    // A saved index may lie beyond a list that has become shorter: with 3 skins, a saved 7 becomes
    // 2. An empty list would give an upper bound of -1, hence the check. Describe also makes this
    // skin the pending one, so the button works before anything is chosen.
    if (!skins.empty()) Describe(Clamp(GetSkinKey().Get(), 0, static_cast<int>(skins.size()) - 1), kBlankDescription);
}

void Ostrel_VehicleUpgrade_PaintManager::OnChooseSkin(int index) {
    if (!ListingAt(index)) return;
    Describe(index, kBlankDescription);
    SetActive(details.detailsPanel, true);
}

void Ostrel_VehicleUpgrade_PaintManager::OnBuyOrSaveClicked() {
    if (!ListingAt(pendingIndex)) return;
    if (IsOwned(pendingIndex)) {
        // The pending index is cleared before the skin goes on, so another click stops at the
        // check above until a new item is described.
        ApplySkin(std::exchange(pendingIndex, -1));
        LeaveDetails();
    } else {
        const int price = std::max(skins[pendingIndex].price, 0);
        // Payment comes before ownership. A refusal leaves pendingIndex as it was, so the same
        // item can be tried again. After a purchase it is kept too, and the next click takes the
        // owned branch.
        if (!Wallet::Coins().TrySpend(price)) return details.Refuse(price);
        RefreshCoinsUI();
        AddOwned(pendingIndex);
        ApplySkin(pendingIndex);
    }
    details.ShowCaption(true);
}

void Ostrel_VehicleUpgrade_PaintManager::AddOwned(int index) const {
    // An index that is already in the set ends here, so repeated calls do not repeat the
    // registration.
    if (!AddToOwned(index)) return;
    TryEnsurePaintRegistered(skins[index].serverPaintId);
    TryEnsureBusRegistered();
}

void Ostrel_VehicleUpgrade_PaintManager::TryEnsureBusRegistered() const {
    // Any other bus is entered by the store that sells it: here it may be only on show.
    if (!syncWithBackend || busId != kStarterBusId) return;
    if (auto* liveData = LiveDataManager::Instance()) liveData->UnlockBus(busId, 0, 0);
}

void Ostrel_VehicleUpgrade_PaintManager::TryEnsurePaintRegistered(int serverPaintId) const {
    if (!syncWithBackend || serverPaintId <= kLastLocalPaintId) return;
    if (auto* liveData = LiveDataManager::Instance()) liveData->UnlockPaint(serverPaintId, 0, 0);
}

void Ostrel_VehicleUpgrade_PaintManager::ApplyServerPaints(const IdList& serverPaintIds) {
    for (int index = 0; index < std::ssize(skins); ++index) {
        if (std::ranges::count(serverPaintIds, skins[index].serverPaintId) > 0) AddToOwned(index);
    }
    // The -1 stands for a bus with no saved skin, which is left as it is. Otherwise, with 4 saved
    // but not owned and the set holding 0 and 2, skin 0 is put on.
    const int saved = GetSkinKey().GetOr(-1);
    const IdList owned = LoadOwned();
    if (saved >= 0 && !IsOwned(saved) && !owned.empty()) ApplySkin(owned.front());
}

void SkinButton::OnCreate() {
    auto* button = Owner().Get<Button>();
    // The lambda copies the index when the button is created, so changing skinIndex afterwards
    // does not alter what a click puts on.
    if (button) button->Clicked.Add(manager, [paint = manager, skin = skinIndex] { paint->ApplySkin(skin); });
}

}  // namespace busline
