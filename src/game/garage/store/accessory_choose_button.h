#pragma once

#include "game/garage/fittings/spoiler_manager.h"
#include "game/garage/store/store_details.h"

namespace busline {

/// The list button of one part: it describes, sells and fits it. The first of its siblings opens by itself.
class AccessoryChooseButton : public Component {
public:
    Ref<Ostrel_VehicleUpgrade_SpoilerManager> targetManager;
    int targetIndex = 0;
    bool autoIndexFromHierarchy = true;  ///< Its place among its siblings stands for `targetIndex`.
    std::string serverCategory = "bumpers";
    int serverItemId = 0;  ///< 0 or less: the profile does not record it.
    std::string introTitle = "Accessory";
    std::string introDescription = "Upgrade your bus with this accessory.";
    int manualPrice = 10000;
    bool unlockedByDefault = false;
    StoreDetails details;  ///< Shared: the item chosen last has its button.

    void OnMainButtonClicked();
    void OnBuyOrSaveClicked();
    void RefreshDetailsUI() const { details.Describe(introTitle, introDescription, GetPrice(), IsOwned()); }
    int GetEffectiveIndex() const { return std::max(autoIndexFromHierarchy ? Owner().SiblingIndex() : targetIndex, 0); }
    int GetPrice() const { return std::max(manualPrice, 0); }
    bool IsOwned() const;
    void ApplyNow() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void UnlockItem() const;

    bool purchasePending = false;
};

}  // namespace busline
