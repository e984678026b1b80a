/*
 * Decides which garage panels are visible by switching scene objects on and off. GarageUIManager
 * moves between the screens and keeps the state of the hide toggle, which its navigation methods
 * reset through EnsureShownAfterHide. GarageUIController chooses the category group and the detail
 * view within it.
 */
#include "game/garage/screens/garage_ui.h"

#include "game/garage/store/store_details.h"

namespace busline {

void GarageUIManager::ShowOnly(SceneObject* panel) const {
    // All five go off before the chosen one comes on, since that one is normally among them.
    SetAllActive({garagePanel, modifyPanel, paintPanel, accessoriesPanel, interiorPanel}, false);
    SetActive(panel, true);
}

void GarageUIManager::ShowModifyExtras(bool isModifying) const {
    SetAllActive(panelsEnableOnModify, isModifying);
    SetAllActive(panelsDisableOnModify, !isModifying);
}

void GarageUIManager::HideSubpanelExtras() const {
    for (const Objects* extras : {&paintPanels, &accessoriesPanels, &interiorPanels}) SetAllActive(*extras, false);
}

void GarageUIManager::ShowFirstScreen() {
    // Comes first because it may switch on every hideable panel; the calls below then decide what
    // stays visible.
    EnsureShownAfterHide();
    ShowOnly(garagePanel);
    HideSubpanelExtras();
    ShowModifyExtras(false);
}

void GarageUIManager::OnClickModify() {
    SetAllActive({garageModeGO, busModeGO}, true);
    ShowOnly(modifyPanel);
    ShowModifyExtras(true);
    EnsureShownAfterHide();
}

void GarageUIManager::OnClickBackFromModify() {
    SetActive(busModeGO, false);
    SetActive(garageModeGO, true);
    ShowOnly(garagePanel);
    ShowModifyExtras(false);
    EnsureShownAfterHide();
}

void GarageUIManager::OpenSubpanel(SceneObject* panel, const Objects& extras) {
    SetActive(modifyPanel, false);
    SetActive(panel, true);
    // Clears the extras of all subpanels before showing this one's, so none remain from another.
    HideSubpanelExtras();
    SetAllActive(extras, true);
    EnsureShownAfterHide();
}

void GarageUIManager::OnClickBackFromSubpanel() {
    SetAllActive({paintPanel, accessoriesPanel, interiorPanel}, false);
    HideSubpanelExtras();
    SetActive(modifyPanel, true);
    ShowModifyExtras(true);
    EnsureShownAfterHide();
}

void GarageUIManager::OnClickHideToggle() {
    uiHidden = !uiHidden;
    if (uiHidden) {
        lastShownBeforeHide = hideableUIPanels;
        // Keeps just the panels that are on by their own flag. If the second of three was already
        // off, showing the interface again brings back the first and third.
        std::erase_if(lastShownBeforeHide, [](const SceneObject* panel) { return !panel || !panel->IsActiveSelf(); });
    }
    SetAllActive(hideableUIPanels, false);
    if (!uiHidden) SetAllActive(lastShownBeforeHide, true);
}

// Does nothing unless the interface is hidden. Otherwise it shows all hideable panels, not just
// the remembered ones, and forgets the list.
void GarageUIManager::EnsureShownAfterHide() {
    if (!std::exchange(uiHidden, false)) return;
    SetAllActive(hideableUIPanels, true);
    lastShownBeforeHide.clear();
}

// A name that matches none of the five leaves every group off.
void GarageUIController::ShowCategory(std::string_view category) const {
    BackToCategoryOptions();
    SetActive(paintGroup, category == "Paint");
    SetActive(wheelsGroup, category == "Wheels");
    SetActive(interiorGroup, category == "Interior");
    SetActive(accessoriesGroup, category == "Accessories");
    SetActive(lightsGroup, category == "Lights");
}

void GarageUIController::ShowDetailFromGroup(int index, const Objects& group, size_t panel) const {
    // An index outside the group leaves its items as they are, but the detail view still opens.
    // The panel index is not checked and must be valid for both arrays.
    if (index >= 0 && index < std::ssize(group)) {
        for (int i = 0; i < std::ssize(group); ++i) SetActive(group[i], i == index);
    }
    SetActive(detailPanel[panel], true);
    SetActive(mainPanel[panel], false);
}

void GarageUIController::BackToCategoryOptions() const {
    for (SceneObject* panel : detailPanel) SetActive(panel, false);
    SetActive(optionsPanel, true);
}

}  // namespace busline
