#pragma once

#include "game/shell/localization.h"

namespace busline {

class MenuManager;

/// Makes its object's `Button` the first-run choice of a language, which then closes the language panel.
class LanguageButton : public Component {
public:
    std::string languageCode = kEnglish;
    Ref<MenuManager> menuManager;  ///< The one on its own object, unless set.

    void OnLanguageButtonClicked();

private:
    void OnCreate() override;
};

/// The settings' switch between the two languages.
class LanguageToggle : public Component {
public:
    float buttonCooldown = 0.5f;  ///< Seconds in which further presses are ignored.

    void SetLanguageToEnglish() { Choose(kEnglish); }
    void SetLanguageToSinhala() { Choose(kSinhala); }

private:
    void OnDisable() override { isChangingLanguage = false; }
    void Choose(const std::string& language);
    Routine ChangeWhenReady(std::string language);

    bool isChangingLanguage = false;
};

}  // namespace busline
