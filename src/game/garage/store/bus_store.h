#pragma once

#include "game/garage/store/bus_carousel.h"
#include "game/garage/store/owned_buses.h"

namespace busline {

/// Sells or selects the bus that the carousel shows. Any of its references may be empty.
class GarageBusStoreBinder : public Component {
public:
    enum class BusId { RurudidClassic, SuperTavrin, CityRunner };

    struct BusStats {
        std::string speed = "80 KMH";
        std::string fuel = "80 KMH";
        std::string wheel = "80 KMH";
        std::string capacity = "80 KMH";
    };

    struct BusDefinition {
        BusId id = BusId::RurudidClassic;
        int priceCoins = 0;
        std::string about;
        std::string about_si;
        BusStats stats;
    };

    Ref<BusCarouselLinearGO> carousel;
    Ref<Label> aboutText, priceHeaderText;
    Ref<Button> primaryActionButton;
    Ref<Label> primaryActionLabel;
    Ref<SceneObject> notEnoughCoinsPopup;
    Ref<Label> notEnoughCoinsMessage;
    bool putSelectedFirstInArray = true;
    std::vector<BusDefinition> catalog;  ///< In the carousel's order.

    /// Buying a bus also selects it.
    void OnPrimaryActionClicked();
    /// Without a carousel, the saved choice.
    int CurrentIndex() const;
    void RefreshForIndex(int idx);
    /// The nearest entry; nothing for an empty catalogue.
    const BusDefinition* GetDef(int idx) const;

private:
    void OnCreate() override;
    void OnEnable() override { RefreshForIndex(CurrentIndex()); }
    void OnFrame() override;

    bool Pay(int price) const;
    void Select(int idx) const;
    void ApplyBuySelectUI(int idx) const;

    int lastIndex = -1;
    std::string lastLang;
};

/// Writes the selected bus's figures whenever it is enabled.
class ModifyPanelStatsBinder : public Component {
public:
    Ref<GarageBusStoreBinder> store;
    Ref<Label> speedValueText, fuelValueText, wheelValueText, capacityValueText, aboutText;
    std::vector<GarageBusStoreBinder::BusDefinition> overrideCatalog;  ///< For when the store has none.

    void RefreshFromSelection();

private:
    void OnEnable() override { RefreshFromSelection(); }
};

}  // namespace busline
