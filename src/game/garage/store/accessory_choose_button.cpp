/*
 * A press on the list button opens the shared details with this part's price and hands them a
 * buy-or-save action. That action charges if the part is new and has a price, unlocks it, then
 * fits it and saves the choice. A refused payment ends it before anything is unlocked or fitted.
 */
#include "game/garage/store/accessory_choose_button.h"

#include "game/garage/store/garage_store_controller.h"
#include "game/playerdata/live/live_data_manager.h"

namespace busline {

void AccessoryChooseButton::OnCreate() {
    if (auto* button = Owner().Get<Button>()) button->Clicked.Add(this, &AccessoryChooseButton::OnMainButtonClicked);
}

void AccessoryChooseButton::OnStart() {
    // Just the button whose index was saved for the category fits its part again here.
    if (targetManager && SelectedPart(serverCategory).Get() == GetEffectiveIndex()) {
        targetManager->Upgrade(GetEffectiveIndex());
    }
    if (Owner().Parent() && Owner().SiblingIndex() == 0) OnMainButtonClicked();
}

void AccessoryChooseButton::OnMainButtonClicked() {
    details.Open(this, [this] { OnBuyOrSaveClicked(); });
    RefreshDetailsUI();
}

bool AccessoryChooseButton::IsOwned() const {
    // An id of 0 or less is not looked up, so such a part counts as owned only by default.
    return unlockedByDefault || (serverItemId > 0 && HoldsId(OwnedAccessories(serverCategory), serverItemId));
}

void AccessoryChooseButton::OnBuyOrSaveClicked() {
    if (purchasePending) return;
    const bool isNew = !IsOwned();
    const bool isCharged = isNew && GetPrice() > 0;
    // Whoever hears of the payment could press the button again before the part is unlocked.
    purchasePending = true;
    const bool isPaid = !isCharged || SpendOnItem(GetPrice());
    // A new part without a price is unlocked here too, just without a payment.
    if (isPaid && isNew) UnlockItem();
    purchasePending = false;
    if (!isPaid) return details.Refuse(GetPrice());

    ApplyNow();
    details.Accept();
    if (isCharged && LiveDataManager::Instance()) LiveDataManager::Instance()->CommitNow();
}

void AccessoryChooseButton::UnlockItem() const {
    if (serverItemId <= 0) return;
    if (auto* liveData = LiveDataManager::Instance()) liveData->UpdateAccessory(serverCategory, serverItemId, 0, 0);
    Inventory::AddOwned(OwnedAccessories(serverCategory).Name(), serverItemId);
}

void AccessoryChooseButton::ApplyNow() const {
    if (!targetManager) return;
    targetManager->Upgrade(GetEffectiveIndex());
    SelectedPart(serverCategory).SetAndSave(GetEffectiveIndex());
}

}  // namespace busline
