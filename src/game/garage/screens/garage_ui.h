#pragma once

#include <array>

#include "engine/core/core.h"

namespace busline {

/// Switches between the garage's screens, and hides them for a clear look at the bus. What is empty is skipped.
class GarageUIManager : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    Ref<SceneObject> garageModeGO, busModeGO;
    Ref<SceneObject> garagePanel, modifyPanel, paintPanel, accessoriesPanel, interiorPanel;
    Objects panelsEnableOnModify, panelsDisableOnModify;
    Objects paintPanels, accessoriesPanels, interiorPanels;
    Objects hideableUIPanels;

    /// Back to the store, as at the start.
    void ShowFirstScreen();
    void OnClickModify();
    void OnClickBackFromModify();
    void OnClickPaint() { OpenSubpanel(paintPanel, paintPanels); }
    void OnClickAccessories() { OpenSubpanel(accessoriesPanel, accessoriesPanels); }
    void OnClickInterior() { OpenSubpanel(interiorPanel, interiorPanels); }
    void OnClickBackFromSubpanel();
    /// Brings back just what it hid, where a change of screen brings back everything.
    void OnClickHideToggle();
    bool IsUiHidden() const { return uiHidden; }

private:
    void OnStart() override { ShowFirstScreen(); }
    void ShowOnly(SceneObject* panel) const;
    void ShowModifyExtras(bool isModifying) const;
    void HideSubpanelExtras() const;
    void OpenSubpanel(SceneObject* panel, const Objects& extras);
    void EnsureShownAfterHide();

    bool uiHidden = false;
    Objects lastShownBeforeHide;
};

/// Shows one category of options, and one detail of a category. What is empty is skipped.
class GarageUIController : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    Ref<SceneObject> optionsPanel;
    std::array<Ref<SceneObject>, 3> detailPanel, mainPanel;  ///< Accessories, interior, lights.
    Ref<SceneObject> paintGroup, wheelsGroup, interiorGroup, accessoriesGroup, lightsGroup;
    Objects accessoriesDetails, interiorDetails, lightsDetails;

    /// "Paint", "Wheels", "Interior", "Accessories" or "Lights"; any other hides them all.
    void ShowCategory(std::string_view category) const;
    void ShowAccessoriesDetailByIndex(int index) const { ShowDetailFromGroup(index, accessoriesDetails, 0); }
    void ShowInteriorDetailByIndex(int index) const { ShowDetailFromGroup(index, interiorDetails, 1); }
    void ShowLightsDetailByIndex(int index) const { ShowDetailFromGroup(index, lightsDetails, 2); }
    void BackToCategoryOptions() const;

private:
    void ShowDetailFromGroup(int index, const Objects& group, size_t panel) const;
};

}  // namespace busline
