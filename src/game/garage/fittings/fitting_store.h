#pragma once

#include "game/garage/fittings/material_slots.h"
#include "game/garage/store/store_details.h"
#include "game/playerdata/progress/id_list.h"
#include "kits/vehicle/customization/customizer.h"

namespace busline {

/// What a skin and a decal have in common as goods.
struct StoreListing {
    std::string name;  ///< Stands in for an empty title.
    std::string title;
    std::string description;
    int price = 50000;
    bool unlockedByDefault = false;
};

/// A list of fittings that one bus owns by index and sells through a details panel: the base of its skins and decals.
class FittingStore : public Ostrel_UpgradeComponent {
public:
    std::string saveKey = kDefaultBusSaveKey;  ///< Empty: the name of the vehicle's object.
    bool autoLoadOnAwake = true;
    bool autoSaveOnApply = true;
    StoreDetails details;
    Ref<Label> coinsText;
    std::vector<Ref<SceneObject>> enableOnSave, disableOnSave;  ///< When the player leaves the details by saving.

    bool IsOwned(int index) const;
    void CloseDetails();
    void CloseNotEnoughPanel() const { SetActive(details.notEnoughPanel, false); }

protected:
    /// Nothing for an index outside the list.
    virtual const StoreListing* ListingAt(int index) const = 0;
    virtual SavedKey<std::string> GetOwnedKey() const = 0;

    std::string KeyBase() const;
    IdList LoadOwned() const;
    /// False when it was in the set already.
    bool AddToOwned(int index) const;
    /// Enters the items that need no purchase, and gives those that were missing.
    IdList EnsureDefaultOwnedIsPersisted() const;

    /// Makes the item the pending one and fills in the details.
    void Describe(int index, const std::string& blankDescription);
    void LeaveDetails() const;
    void RefreshCoinsUI() const;
    void RefreshAndAutoSave() const;

    int pendingIndex = -1;
    bool openGarageOnNextSave = false;
};

/// Nothing for an index outside the list.
template <class Items>
auto* ItemAt(Items& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

}  // namespace busline
