#pragma once

#include <string>

#include "engine/core/core.h"
#include "engine/ui/ui.h"

// What every shop of the garage does alike: showing an offer, and taking coins for it.
namespace busline {

/// "LKR 12,500".
std::string PriceText(int coins);
/// Spends through the live store, which logs the purchase, or through the wallet alone when there is none. False when
/// coins are short.
bool SpendOnItem(int cost);

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);

/// The panel that describes one item and sells it, and the notice that refuses it. Any part may be missing.
struct StoreDetails {
    Ref<SceneObject> detailsPanel;
    Ref<Label> titleText, descText, priceText;
    Ref<Button> buyButton;
    Ref<Label> buyButtonLabel;
    Ref<SceneObject> notEnoughPanel;
    Ref<Label> notEnoughMessage;

    /// `title` and `description` are text IDs, or else the words themselves.
    void Describe(const std::string& title, const std::string& description, int price, bool isOwned) const;
    /// "SAVE" or "BUY".
    void ShowCaption(bool isOwned) const;
    /// Shows the details with no refusal over them, and makes `onBuy` the button's only handler.
    void Open(Component* seller, std::function<void()> onBuy) const;
    /// Says how many coins are missing.
    void Refuse(int price) const;
    /// After a sale, or after saving what is owned.
    void Accept() const;
};

}  // namespace busline
