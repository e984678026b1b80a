/*
 * Chooses one of two menu panels by a saved flag on start, then clears that flag, so that the next
 * visit to the menu gets the default panel.
 */
#include "game/menus/onboarding/menu_intro_manager.h"

#include "game/menus/onboarding/first_run.h"

namespace busline {

void MenuIntroManager::OnStart() {
    if (kShowPanelInMenu.Get() == 1) kShowPanelInMenu.SetAndSave(0);

    const bool isFromIntro = kFromIntro.Get() == 1;
    SetActive(firstTimeMissionUI, isFromIntro);
    SetActive(defaultMenuPanel, !isFromIntro);
    Log::Info("[MenuIntroManager] Showing the {}.", isFromIntro ? "first-time panel" : "default menu");
    if (isFromIntro) kFromIntro.SetAndSave(0);

    kFirstRunDone.SetAndSave(1);
}

}  // namespace busline
