/*
 * Writes the words of the driving lessons. A text is looked up by id in LocalizationManager and
 * falls back to the English line given at the call. WriteStepTexts picks the words by
 * `currentStep`, so that number has to be set first; it then passes them to small setters that put
 * up with an empty label. A language change during the lessons takes the same path again, with the
 * refresh wording.
 */
#include "game/menus/tutorial/bus_tutorial_manager.h"
#include "game/shell/localization.h"

namespace busline {
namespace {

// Without a manager the text still changes and the label keeps the font it had.
void WriteInEnglishFont(Label* label, std::string text) {
    if (!label) return;
    label->text = std::move(text);
    if (const auto* manager = LocalizationManager::Instance()) label->style.font = manager->englishFont;
}

}  // namespace

// The fallback wins in four cases: localization is switched off, there is no manager, the id is
// unknown, or the stored translation is empty. A gap in the translations thus shows English and
// not a blank label.
std::string BusTutorialManager::GetLocalizedText(const std::string& id, std::string_view fallback) const {
    const LocalizationManager* manager = useLocalization ? LocalizationManager::Instance() : nullptr;
    const std::string text = manager && manager->HasText(id) ? manager->GetLocalizedText(id) : "";
    return text.empty() ? std::string(fallback) : text;
}

// Puts the colour back to white on every write but leaves the font alone, unlike the title.
void BusTutorialManager::SetTutorialText(std::string text) const {
    if (!tutorialText) return;
    tutorialText->text = std::move(text);
    tutorialText->color = kWhite;
}

// In the language's own font: a Sinhala title has no glyphs in the English one.
void BusTutorialManager::SetTitleText(std::string text) const {
    if (!titleText) return;
    titleText->text = std::move(text);
    if (const auto* manager = LocalizationManager::Instance())
        titleText->style.font = manager->GetFontForCurrentLanguage();
}

void BusTutorialManager::SetContinueButtonText(std::string text) const { SetText(continueButtonText, std::move(text)); }

// Step 3 of 6 gives "3/6" in the number label. The two labels are independent: the number is
// written even when the label for the word is empty.
void BusTutorialManager::UpdateStepCounter() const {
    WriteInEnglishFont(stepCounterNumberText, fmt::format("{}/{}", currentStep, totalSteps));
    if (!stepCounterText) return;
    stepCounterText->text = StepWord(GetLocalizedText(textIDs.step_counter, "Step {0}/{1}"));
    if (const auto* manager = LocalizationManager::Instance()) {
        stepCounterText->style.font = manager->GetFontForCurrentLanguage();
    }
}

// `isRefresh` changes the line breaks and two of the fallbacks. With no translations a refresh
// gives "Other controls:", a blank line, then horn, lights and camera on a line each.
std::string BusTutorialManager::OtherControlsText(bool isRefresh) const {
    const char* newLine = isRefresh ? "\n" : "\n ";
    return GetLocalizedText(textIDs.additional_intro, isRefresh ? "Other controls:" : "") + "\n" + newLine +
           GetLocalizedText(textIDs.additional_horn, "Horn - Alert pedestrians") + newLine +
           GetLocalizedText(textIDs.additional_lights, "Lights - For night driving") + newLine +
           GetLocalizedText(textIDs.additional_camera, isRefresh ? "Camera - Change views" : "wiper - wiper on/off");
}

void BusTutorialManager::WriteStepTexts(bool isRefresh) const {
    const auto write = [this](const std::string& titleId, const char* title, std::string body) {
        SetTitleText(GetLocalizedText(titleId, title));
        SetTutorialText(std::move(body));
    };
    switch (currentStep) {
        // The welcome writes no title; Step1_Welcome blanks that label beforehand.
        case 1:
            SetTutorialText(GetLocalizedText(
                textIDs.welcome_title, "Welcome to your bus!\n\nLet's learn the basic controls to drive safely."));
            return SetContinueButtonText(GetLocalizedText(textIDs.welcome_button, "Let's Go!"));
        case 2:
            return write(
                textIDs.accelerator_title, "ACCELERATOR",
                GetLocalizedText(textIDs.accelerator_intro, "This is your ACCELERATOR\n\nHold it to move forward!"));
        case 3:
            return write(textIDs.brake_title, "BRAKE",
                         GetLocalizedText(textIDs.brake_intro, "This is your BRAKE\n\nTap it to slow down and stop!"));
        case 4:
            return write(textIDs.steering_title, "STEERING",
                         GetLocalizedText(textIDs.steering_intro,
                                          "Use the STEERING WHEEL\n\nTap left/right arrows or tilt your device!"));
        case 5:
            return write(
                textIDs.gears_title, "GEARS",
                fmt::format("{}\n\nR = {}\nD = {}", GetLocalizedText(textIDs.gears_intro, "These are your GEARS"),
                            GetLocalizedText(textIDs.gears_r_label, "Reverse (backward)"),
                            GetLocalizedText(textIDs.gears_d_label, "Drive (forward)")));
        case 6:
            write(textIDs.additional_title, "OTHER CONTROLS", OtherControlsText(isRefresh));
            return SetContinueButtonText(GetLocalizedText(textIDs.additional_button, "Got it!"));
        // Step 0, before the tutorial begins, lands here and leaves the labels as they are.
        default: return;
    }
}

// `currentStep` keeps its last value once the overlay has closed, so the flag is what stops a
// later language change from rewriting the labels.
void BusTutorialManager::OnLanguageChanged() const {
    if (tutorialActive) WriteStepTexts(true);
}

}  // namespace busline
