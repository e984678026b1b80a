#pragma once

#include "game/garage/fittings/bus_rear_sticker_manager.h"

namespace busline {

/// Tabs that each show a list. Two of them also aim the decal manager. What is empty is skipped.
class GarageOptionTabs_Safe : public Component {
public:
    static constexpr int kNamePlateTab = 3;
    static constexpr int kRearStickerTab = 7;

    /// How a closed tab's image is hidden; at no alpha it still takes touches.
    enum class HideMode { DisableComponent, AlphaZero };

    struct OptionTab {
        std::string id;
        Ref<SceneObject> panel;
        Ref<ScrollView> scrollRect;  ///< The panel's first when unset.
        Ref<Button> tabButton;
        Ref<Image> buttonImage;  ///< The button's own when unset.
    };

    std::vector<OptionTab> tabs;
    std::string defaultTabId = "0";  ///< Opened whenever it is enabled.
    HideMode hideMode = HideMode::DisableComponent;
    bool disableActiveButton = false;
    Color activeColor{0, 0.75f, 0.8f, 1};
    Color inactiveColor = kWhite;
    Ref<BusRearStickerManager> rearStickerManager;

    int Current() const { return current; }
    void Open(const std::string& id) { OpenByIndex(ResolveIndex(id)); }
    void OpenByIndex(int index);
    /// `id` is an index in digits or a tab's id; anything else means the first tab.
    int ResolveIndex(const std::string& id) const;

private:
    void OnCreate() override;
    void OnEnable() override { Open(defaultTabId); }
    int Nearest(int index) const { return Clamp(index, 0, static_cast<int>(tabs.size()) - 1); }
    void ShowButton(const OptionTab& tab, bool isOpen) const;
    void NotifyStickerTarget(int tabIndex) const;

    int current = -1;
};

}  // namespace busline
