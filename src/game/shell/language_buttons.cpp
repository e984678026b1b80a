/*
 * Connects the language buttons of the menus to the LocalizationManager. The first-run button sets
 * its language at once and closes the panel a moment later, while the settings' switch waits for
 * the manager to be initialized and then ignores presses for a cooldown.
 */
#include "game/shell/language_buttons.h"

#include "engine/ui/button.h"
#include "game/menus/menu_manager.h"

namespace busline {
namespace {

constexpr float kPanelCloseDelay = 0.2f;
constexpr float kReadyCheckInterval = 0.1f;
// 50 checks 0.1 s apart make the switch wait about 5 s.
constexpr int kReadyChecks = 50;

bool IsLocalizationReady() {
    return LocalizationManager::Instance() && LocalizationManager::Instance()->IsInitialized();
}

}  // namespace

void LanguageButton::OnCreate() {
    if (Button* button = Owner().Get<Button>()) button->Clicked.Add(this, &LanguageButton::OnLanguageButtonClicked);
    if (!menuManager) menuManager = Owner().Get<MenuManager>();
}

void LanguageButton::OnLanguageButtonClicked() {
    LocalizationManager* manager = LocalizationManager::Instance();
    if (!manager) return Log::Error("[LanguageButton] LocalizationManager.Instance is null!");
    Log::Info("[LanguageButton] Setting language to: {}", languageCode);
    manager->SetLanguage(languageCode);
    // Without a menu manager the language is still set, but the panel stays open.
    if (!menuManager) return;
    menuManager->SetFirstTimeclicked(true);
    After(kPanelCloseDelay, [] {
        // Looked up again, because the manager may have gone during the delay.
        if (LocalizationManager::Instance()) LocalizationManager::Instance()->LanguagePanelOff();
    });
}

void LanguageToggle::Choose(const std::string& language) {
    if (!isChangingLanguage && LocalizationManager::Instance()) Start(ChangeWhenReady(language));
}

Routine LanguageToggle::ChangeWhenReady(std::string language) {
    for (int checks = 0; !IsLocalizationReady(); ++checks) {
        // Gives up without changing the language or starting the cooldown.
        if (checks == kReadyChecks) co_return;
        co_await Seconds(kReadyCheckInterval);
    }
    isChangingLanguage = true;
    LocalizationManager::Instance()->SetLanguage(language);
    // In real time, or the switch would work only once in a paused game.
    co_await RealSeconds(buttonCooldown);
    isChangingLanguage = false;
}

}  // namespace busline
