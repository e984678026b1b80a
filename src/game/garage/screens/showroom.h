#pragma once

#include "game/garage/screens/garage_ui.h"
#include "game/garage/screens/orbit_camera.h"
#include "game/garage/store/bus_store.h"

namespace busline {

/// Ties the garage to the depot around it. While the garage is open it has the camera and follows the carousel;
/// otherwise the selected bus stands there. Its object stays active in both cases.
class GarageShowroom : public Component {
public:
    Ref<SceneObject> garagePanel;
    Ref<GarageUIManager> screens;
    Ref<GarageBusStoreBinder> store;
    Ref<GarageOrbitCamera> orbit;  ///< Disabled at first.
    float framingYaw = 11;         ///< The orbit camera's, while the screens are shown.
    ClipPtr purchaseSound;

    std::vector<std::vector<Ref<SceneObject>>> shownWithBus;  ///< For each bus of the carousel.
    Ref<SceneObject> priceTag, ownedTag, selectedTag;
    Ref<Button> modifyButton;  ///< Only a bus that is owned can be modified, and doing so selects it.

private:
    void OnCreate() override;
    void OnFrame() override;
    void Open();
    void Close() const;
    void Modify() const;
    void FollowCarousel() const;
    void FollowCoins();
    void FrameBus() const;
    int SelectedIndex() const { return SelectedBusIndex(static_cast<int>(store->catalog.size())); }

    bool isOpen = false;
    Pose menuView;
    float menuFieldOfView = 0;
    int shownCoins = 0;
};

/// Stands for the screens before the hide toggle: while its object is off they are unseen and take no touches. Switched
/// off themselves, they would come back on their first tab, with another item chosen and the camera swung round.
class GarageScreensSwitch : public Component {
public:
    Ref<CanvasGroup> screens;

private:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }
    void Show(bool isShown) const;
};

/// Swings the orbit camera round to what its screen or tab sells, whenever that opens.
class GarageViewpoint : public Component {
public:
    Ref<GarageOrbitCamera> orbit;
    float yaw = 0;
    float distance = 0;

private:
    void OnEnable() override { orbit->GlideTo(yaw, distance); }
};

}  // namespace busline
