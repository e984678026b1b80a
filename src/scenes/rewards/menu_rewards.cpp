/*
 * Connects the reward screens to the menu by handing its labels, bar and music source to the level
 * bar, the level-up card and the welcome gifts.
 */
#include "scenes/rewards/menu_rewards.h"

#include "game/garage/rewards/level_ui.h"
#include "scenes/rewards/gifts_screen.h"
#include "scenes/rewards/level_up_screen.h"

namespace busline {

void AddLevelRewards(const Menu& menu) {
    auto& bar = menu.scene.Create("LevelUI").Add<LevelUI>();
    bar.levelTexts = {menu.levelText};
    bar.xpTexts = {menu.xpText};
    bar.xpBars = {menu.xpBar};

    LevelUpPanel& card = BuildLevelUpCard(menu.scene.Create("LevelUpPanel"));
    card.backgroundMusicSource = menu.music;
    // Captures a reference to the manager and not `menu`, which may be gone when the card asks. An
    // open quit panel blocks the card even on the main panel.
    card.mayInterrupt = [manager = Ref<MenuManager>(menu.manager)] {
        return manager->IsOnMainPanel() && manager->menuPanel->IsActive() && !manager->quitPanel->IsActive();
    };
}

SceneObject& AddWelcomeGifts(const Menu& menu) {
    RewardCardsAnimator& gifts = AddGiftsScreen(menu.welcomeLayer);
    gifts.menuMusicSource = menu.music;
    return gifts.Owner();
}

}  // namespace busline
