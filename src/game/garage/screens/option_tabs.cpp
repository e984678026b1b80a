/*
 * Opening a tab by index or id shows its panel, list and button, and closes those of every other
 * tab in the same pass. Clicks and ids both end in OpenByIndex, which limits the index and records
 * it as the current tab. The sticker manager hears of the choice last, once the panels are
 * switched.
 */
#include "game/garage/screens/option_tabs.h"

namespace busline {
namespace {

void ShowList(ScrollView* list, bool isOpen) {
    if (!list) return;
    list->SetEnabled(isOpen);
    list->vertical = true;
    list->horizontal = false;
    SetActive(list->scrollbar, isOpen);
    if (!isOpen || !list->content) return;
    // The scroll comes after the layout, since a start worked out from old sizes could be off.
    RebuildLayout(list->content->Owner());
    list->ScrollToStart();
}

}  // namespace

void GarageOptionTabs_Safe::OnCreate() {
    for (int i = 0; i < std::ssize(tabs); ++i) {
        OptionTab& tab = tabs[i];
        if (!tab.scrollRect && tab.panel) tab.scrollRect = tab.panel->GetInChildren<ScrollView>(Inactive::Include);
        if (!tab.tabButton) continue;
        if (!tab.buttonImage) tab.buttonImage = tab.tabButton->Owner().Get<Image>();
        tab.tabButton->Clicked.Clear();
        // The index is captured, not the loop's reference to the tab, so a click looks the tab up
        // afresh.
        tab.tabButton->Clicked.Add(this, [this, i] { OpenByIndex(i); });
    }
}

int GarageOptionTabs_Safe::ResolveIndex(const std::string& id) const {
    // A number wins over a name, so a tab whose id is itself digits is reached by place: with 8
    // tabs, "12" opens index 7.
    if (const std::optional<int> number = ParseInt(id)) return Nearest(*number);
    const auto named = std::ranges::find(tabs, id, &OptionTab::id);
    return named == tabs.end() ? 0 : static_cast<int>(named - tabs.begin());
}

void GarageOptionTabs_Safe::OpenByIndex(int index) {
    if (tabs.empty()) return;
    current = Nearest(index);
    for (int i = 0; i < std::ssize(tabs); ++i) {
        SetActive(tabs[i].panel, i == current);
        ShowList(tabs[i].scrollRect, i == current);
        ShowButton(tabs[i], i == current);
    }
    NotifyStickerTarget(current);
}

void GarageOptionTabs_Safe::ShowButton(const OptionTab& tab, bool isOpen) const {
    if (tab.buttonImage && hideMode == HideMode::AlphaZero) {
        tab.buttonImage->color.a = isOpen ? 1 : 0;
        tab.buttonImage->isTouchTarget = true;
    } else {
        busline::SetEnabled(tab.buttonImage, isOpen);
    }
    if (!tab.tabButton) return;
    tab.tabButton->tint = isOpen ? activeColor : inactiveColor;
    tab.tabButton->interactable = !(isOpen && disableActiveButton);
}

void GarageOptionTabs_Safe::NotifyStickerTarget(int tabIndex) const {
    if (!rearStickerManager) return;
    // Other tabs make no call, so none of them changes the target.
    if (tabIndex == kNamePlateTab) rearStickerManager->SetActiveTargetNamePlate();
    if (tabIndex == kRearStickerTab) rearStickerManager->SetActiveTargetRearSticker();
}

}  // namespace busline
