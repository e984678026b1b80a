/*
 * Keeps owned and equipped items in saved keys, and runs the purchase of one item on top of them.
 * A press equips an owned item; otherwise it checks the coins and goes through the confirm panel,
 * if there is one, to the payment. Local state and buttons change at once, while a routine carries
 * the new list to the server.
 */
#include "game/garage/store/garage_store_controller.h"

#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/profile/profile_manager.h"
#include "game/playerdata/progress/wallet.h"

namespace busline {

IdList Inventory::GetOwned(const std::string& key) { return Parse(SavedKey<std::string>(key).Get()); }

bool Inventory::IsOwned(const std::string& key, int id) { return HoldsId(SavedKey<std::string>(key), id); }

void Inventory::AddOwned(const std::string& key, int id) {
    // Keeps a repeated purchase from storing the id twice.
    if (IsOwned(key, id)) return;
    IdList owned = GetOwned(key);
    owned.push_back(id);
    SavedKey<std::string>(key).SetAndSave(JoinIds(owned));
}

int Inventory::GetEquipped(const std::string& key) { return SavedKey<int>(key).Get(); }

void Inventory::SetEquipped(const std::string& key, int id) { SavedKey<int>(key).SetAndSave(id); }

Routine InventoryAPI::AddToArrayField(std::string fieldName, IdList newArraySnapshot) {
    auto* profiles = ProfileManager::Instance();
    if (!profiles) co_return;
    // The name built for an empty item serves as the prefix of the interior keys; what follows it
    // is passed on as the item's name.
    const std::string interior = OwnedInterior("").Name();
    co_await (fieldName.starts_with(interior)
                  ? profiles->UpdateInterior(fieldName.substr(interior.size()), newArraySnapshot)
                  : profiles->UpdateArrayField(fieldName, newArraySnapshot));
}

void GarageStoreController::RefreshButtons() {
    const bool isOwned = Inventory::IsOwned(arrayFieldKey, itemId);
    const bool isEquipped = Inventory::GetEquipped(equippedKey) == itemId;
    SetActive(buyButton, !isOwned);
    SetActive(equipButton, isOwned && !isEquipped);
    SetActive(equippedBadge, isOwned && isEquipped);
}

void GarageStoreController::OnPressBuyOrEquip() {
    if (Inventory::IsOwned(arrayFieldKey, itemId)) return Equip();
    if (!Wallet::Coins().CanAfford(coinCost)) return SetActive(noCoinsPanel, true);
    confirmPanel ? confirmPanel->SetActive(true) : ConfirmBuy();
}

void GarageStoreController::ConfirmBuy() {
    SetActive(confirmPanel, false);
    // Spending can still fail here, because the balance may have changed while the confirm panel
    // was open.
    if (!Wallet::Coins().TrySpend(coinCost)) return SetActive(noCoinsPanel, true);
    // Must precede the routine's start, since the routine reads the list to send from this saved
    // key.
    Inventory::AddOwned(arrayFieldKey, itemId);
    Equip();
    Start(SavePurchaseToServer());
}

void GarageStoreController::Equip() {
    Inventory::SetEquipped(equippedKey, itemId);
    RefreshButtons();
}

void GarageStoreController::Unequip() {
    Inventory::SetEquipped(equippedKey, 0);
    RefreshButtons();
}

Routine GarageStoreController::SavePurchaseToServer() const {
    // Held as a Ref because the wait below spans frames; if it becomes empty, the wait ends.
    const Ref<LiveDataManager> liveData = LiveDataManager::Instance();
    if (liveData) liveData->CommitNow();
    co_await InventoryAPI::AddToArrayField(arrayFieldKey, Inventory::GetOwned(arrayFieldKey));
    // Read any sooner, the profile could come back without the purchase.
    co_await Until([liveData] { return !liveData || !liveData->IsSaving(); });
    if (auto* profiles = ProfileManager::Instance()) profiles->RefreshProfileFromServer();
}

}  // namespace busline
