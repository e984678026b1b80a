/*
 * Shared steps of a garage sale: describing an offer, taking coins, and showing the result.
 * Opening the panel binds the seller's handler to the buy button; the seller then reports the
 * outcome through the refusal or the acceptance.
 */
#include "game/garage/store/store_details.h"

#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/progress/wallet.h"
#include "game/shell/localization.h"

namespace busline {

std::string PriceText(int coins) { return "LKR " + WithThousands(coins); }

bool SpendOnItem(int cost) {
    if (auto* liveData = LiveDataManager::Instance()) return liveData->PurchaseWithCoins(cost);
    return Wallet::Coins().TrySpend(cost);
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (SceneObject* object : objects) SetActive(object, active);
}

void StoreDetails::Describe(const std::string& title, const std::string& description, int price, bool isOwned) const {
    // The text is passed as both ID and fallback, so plain words show unchanged.
    SetText(titleText, LocalizedOr(title, title));
    SetText(descText, LocalizedOr(description, description));
    SetText(priceText, PriceText(price));
    ShowCaption(isOwned);
}

void StoreDetails::ShowCaption(bool isOwned) const {
    SetText(buyButtonLabel, Localized(isOwned ? "GARAGE_SAVE" : "GARAGE_BUY"));
}

void StoreDetails::Open(Component* seller, std::function<void()> onBuy) const {
    SetActive(notEnoughPanel, false);
    SetActive(detailsPanel, true);
    if (!buyButton) return;
    // The panel is reused, so without this a press would also run the handler of the item opened
    // before.
    buyButton->Clicked.Clear();
    buyButton->Clicked.Add(seller, std::move(onBuy));
}

void StoreDetails::Refuse(int price) const {
    // A price of 500 with 350 coins gives 150; a balance above the price gives 0, not a negative
    // number.
    const int missing = std::max(SaturatingSubtract(price, kCoins.Get()), 0);
    SetActive(notEnoughPanel, true);
    SetText(notEnoughMessage, fmt::format(fmt::runtime(Localized("GARAGE_NEED_MORE")), WithThousands(missing)));
}

void StoreDetails::Accept() const {
    ShowCaption(true);
    SetActive(notEnoughPanel, false);
}

}  // namespace busline
