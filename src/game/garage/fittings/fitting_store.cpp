/*
 * Keeps the owned items of a shop as one joined string of indices under a saved key, and feeds the
 * panel that offers them. IsOwned and AddToOwned both parse that string anew, so there is no
 * cached set to keep in step. Describe records the item in pendingIndex for a later purchase or
 * save, and CloseDetails resets it to -1.
 */
#include "game/garage/fittings/fitting_store.h"

#include "game/playerdata/progress/progress_keys.h"
#include "kits/vehicle/car_controller.h"

namespace busline {
namespace {

constexpr char kSeparator = ':';

}  // namespace

// An explicit saveKey wins, then the name of the car's object, then that of this object. Without a
// saveKey, renaming the object moves the store to new keys, and earlier purchases are no longer
// found.
std::string FittingStore::KeyBase() const {
    return !saveKey.empty() ? saveKey : Car() ? Car()->Owner().Name() : Owner().Name();
}

IdList FittingStore::LoadOwned() const {
    IdList owned;
    // Repeated indices are dropped and the first order is kept: "3:1:3" loads as 3, 1.
    for (const int index : ParseIntArray(GetOwnedKey().Get(), kSeparator)) {
        if (std::ranges::count(owned, index) == 0) owned.push_back(index);
    }
    return owned;
}

bool FittingStore::IsOwned(int index) const {
    const StoreListing* item = ListingAt(index);
    return (item && item->unlockedByDefault) || std::ranges::count(LoadOwned(), index) > 0;
}

bool FittingStore::AddToOwned(int index) const {
    IdList owned = LoadOwned();
    if (std::ranges::count(owned, index) > 0) return false;
    owned.push_back(index);
    GetOwnedKey().SetAndSave(JoinIds(owned, kSeparator));
    return true;
}

IdList FittingStore::EnsureDefaultOwnedIsPersisted() const {
    IdList added;
    // The first index without a listing ends the loop, so the valid indices must run from 0
    // without a gap.
    for (int index = 0; ListingAt(index); ++index) {
        if (ListingAt(index)->unlockedByDefault && AddToOwned(index)) added.push_back(index);
    }
    return added;
}

void FittingStore::Describe(int index, const std::string& blankDescription) {
    // There is no null check here, so the caller must pass an index that has a listing.
    const StoreListing& item = *ListingAt(index);
    pendingIndex = index;
    openGarageOnNextSave = false;
    details.Describe(item.title.empty() ? item.name : item.title,
                     item.description.empty() ? blankDescription : item.description, std::max(item.price, 0),
                     IsOwned(index));
}

void FittingStore::CloseDetails() {
    SetActive(details.detailsPanel, false);
    pendingIndex = -1;
}

void FittingStore::LeaveDetails() const {
    SetAllActive(enableOnSave, true);
    SetAllActive(disableOnSave, false);
    SetActive(details.detailsPanel, false);
}

void FittingStore::RefreshCoinsUI() const { SetText(coinsText, WithThousands(kCoins.Get())); }

void FittingStore::RefreshAndAutoSave() const {
    Refresh();
    if (AutoSaves()) Save();
}

}  // namespace busline
