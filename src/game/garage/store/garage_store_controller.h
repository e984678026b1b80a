#pragma once

#include "engine/core/core.h"
#include "game/playerdata/progress/id_list.h"

namespace busline {

/// Owned ids and the equipped one, under saved keys that the caller names.
namespace Inventory {

inline IdList Parse(std::string_view csv) { return ParseIntArray(csv); }
IdList GetOwned(const std::string& key);
bool IsOwned(const std::string& key, int id);
void AddOwned(const std::string& key, int id);
int GetEquipped(const std::string& key);
void SetEquipped(const std::string& key, int id);

}  // namespace Inventory

namespace InventoryAPI {

/// Replaces one list of the server's profile, and ends when the server has answered. `fieldName` is the list's saved
/// key, so it may be one of the interior's.
Routine AddToArrayField(std::string fieldName, IdList newArraySnapshot);

}  // namespace InventoryAPI

/// Sells and equips one item. Any of its references may be empty.
class GarageStoreController : public Component {
public:
    std::string arrayFieldKey = "paints";
    std::string equippedKey = "paint_equipped";
    int itemId = 101;
    int coinCost = 0;
    Ref<SceneObject> confirmPanel;  ///< Without one, the first press buys.
    Ref<SceneObject> noCoinsPanel;
    Ref<SceneObject> buyButton, equipButton, equippedBadge;

    void OnPressBuyOrEquip();
    void ConfirmBuy();
    void Equip();
    void Unequip();
    void RefreshButtons();

private:
    void OnEnable() override { RefreshButtons(); }
    Routine SavePurchaseToServer() const;
};

/// Shows `model` while a store item is equipped.
class EquippedItemView : public Component {
public:
    Ref<SceneObject> model;
    std::string equippedKey;
    int itemId = 0;

private:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override { SetActive(model, Inventory::GetEquipped(equippedKey) == itemId); }
};

}  // namespace busline
