/*
 * Builds the two panels a new player answers before driving: the choice of language and the
 * consent to the terms. Both come back hidden, for the caller to store in the
 * FirstTimePlayerObjectControl. The terms panel works on that shared object: its buttons open the
 * language panel again, or accept and close both.
 */
#include "game/menus/menu_manager.h"
#include "game/menus/onboarding/first_time_player_object_control.h"
#include "game/playerdata/links/open_button_links.h"
#include "game/shell/language_buttons.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/onboarding/onboarding_parts.h"

namespace busline::onboarding {
namespace {

// `panel` is what a click hides, so it must be the whole modal and not the box inside it. The
// click handler doesn't set the language itself; the code goes to the LanguageButton on the same
// card.
void AddLanguageChoice(SceneObject& row, SceneObject& panel, const std::string& code) {
    auto button = menus::AddLanguageCard(row, code).Named("Language_" + code);
    button.Add<LanguageButton>().languageCode = code;
    button.OnClick(panel, [&panel] {
        kFirstTimeClicked.Set(1);  // The menu need not ask again.
        panel.SetActive(false);
    });
}

void AddTerm(SceneObject& list, const char* icon, const char* text) {
    auto row = ui::CardRow(list);
    ui::Icon(row, icon, 56, ui::kGold).Size(64, 64);
    ui::Body(row, text).Left().Grow();
}

}  // namespace

SceneObject& AddLanguagePanel(SceneObject& layer) {
    auto modal = ui::Modal(layer, "FirstLanguagePanel").Hidden();
    auto panel = ui::Panel(modal);
    ui::Picture(panel, "logo", {520, 176});
    // Nothing is known of the reader yet, so it asks in both languages.
    ui::Title(panel, ui::Literal("Choose your language")).OneLine();
    ui::Title(panel, ui::Literal("ඔබේ භාෂාව තෝරන්න")).TextSize(40).Tint(ui::kMuted).OneLine();
    auto cards = ui::Row(panel);
    // Both cards share one handler body and differ just in their code, so a further language needs
    // an entry here and a card that AddLanguageCard can draw for its code.
    for (const char* code : {kEnglish, kSinhala}) AddLanguageChoice(cards, modal, code);
    return modal;
}

SceneObject& AddTermsPanel(SceneObject& layer, FirstTimePlayerObjectControl& panels) {
    auto modal = ui::Modal(layer, "TermsPanel").Hidden();
    auto panel = ui::Panel(modal, {.size = {1120, 0}});
    ui::Title(panel, "TERMS_TITLE").Tint(ui::kGold);
    auto list = ui::Column(panel, {.gap = 16});
    AddTerm(list, "traffic", "TERMS_SAFETY");
    AddTerm(list, "cloud_done", "TERMS_DATA");
    AddTerm(list, "savings", "TERMS_COINS");

    // Sits on the owner of `panels`, not on the modal, so hiding the terms doesn't deactivate it.
    // It has to exist before the button row, which binds to it.
    auto& links = panels.Owner().Add<OpenButtonLinks>();
    ui::Caption(panel, "TERMS_CONSENT");
    ui::ButtonRow(panel, {{"TERMS_READ_TERMS", links, &OpenButtonLinks::OpenTermsLink, ui::Normal, "open_in_new"},
                          {"TERMS_READ_PRIVACY", links, &OpenButtonLinks::OpenPrivacyLink, ui::Normal, "open_in_new"}});
    // Made after the buttons so that the message comes below them, and hidden until a link fails
    // to open.
    links.failureText = ui::Caption(panel, "LINK_FAILED").Tint(ui::kRed).Hidden();

    auto actions = ui::Row(panel);
    // Going back leaves the terms panel active. Choosing a language hides the language panel
    // alone, so the reader comes back to the terms.
    ui::Button(actions, "TERMS_LANGUAGE", "arrow_back").Keys({Key::Escape}).OnClick(panels, [&panels] {
        SetActive(panels.languagePanel, true);
    });
    // The acceptance is handled first and the panels are switched off last, so both end up hidden
    // whatever acceptclicked does to them. The language panel is included because the back button
    // may have opened it.
    ui::Button(actions, "TERMS_ACCEPT", "check", ui::Main).Grow().Keys({Key::Enter}).OnClick(panels, [&panels] {
        panels.acceptclicked();
        SetActive(panels.languagePanel, false);
        SetActive(panels.termsPanel, false);
    });
    return modal;
}

}  // namespace busline::onboarding
