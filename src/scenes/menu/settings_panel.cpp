/*
 * Builds the settings sheet, with a column of tab buttons beside a stack of pages for sound,
 * graphics, controls, language and the about text. AddSettings registers each tab's button, rim
 * and page under one index in SettingsTabs, then has the page filled. The component behind a
 * page's controls sits on that page, except for the AudioController, which sits with the music
 * source.
 */
#include "art/sounds/sounds.h"
#include "engine/device/device.h"
#include "game/bus/controls/control_mode_selector.h"
#include "game/menus/settings/settings_tabs.h"
#include "game/playerdata/links/open_button_links.h"
#include "game/shell/audio_controller.h"
#include "game/shell/language_buttons.h"
#include "scenes/driving/hud_parts.h"
#include "scenes/menu/menu_panels.h"
#include "scenes/shell/saved_preferences.h"

namespace busline::menus {
namespace {

// The five tab buttons of 120 take 600 of the height, which leaves 176 for the margins and the
// gaps between them. A sixth tab would need a taller panel or lower buttons.
constexpr Vec2 kPanelSize{1560, 776};
constexpr float kTabWidth = 384;

struct QualityWords {
    const char* name;
    const char* description;
};

// Indexed by quality level, in the order of QualityOptions(), so it needs a row for each option
// there.
constexpr QualityWords kQualityWords[] = {{"QUALITY_LOW", "QUALITY_LOW_HINT"},
                                          {"QUALITY_MEDIUM", "QUALITY_MEDIUM_HINT"},
                                          {"QUALITY_HIGH", "QUALITY_HIGH_HINT"},
                                          {"QUALITY_ULTRA", "QUALITY_ULTRA_HINT"}};

/// A green rim over its parent, for what is chosen.
Image& AddChosenRim(SceneObject& parent) {
    auto rim = ui::Shape(parent, ui::kGreen.WithAlpha(0.14f), {0, 0}, 20).Named("Chosen").Fill();
    rim->borderWidth = 4;
    rim->borderColor = ui::kGreen;
    // As the first sibling the rim is drawn before the others, so its tint lies behind the text
    // and icons. This also lets callers add the rim after the content.
    rim.Object().SetSiblingIndex(0);
    return rim;
}

Slider& AddVolume(SceneObject& page, const char* text, const char* icon, std::string name) {
    auto card = ui::CardRow(page, {.size = {0, 152}});
    ui::Icon(card, icon, 64, ui::kGold);
    ui::Body(card, text).Bold().Left().Width(264);
    return ui::Slider(card).Named(std::move(name)).Grow();
}

void FillSound(const Menu& menu, SceneObject& page) {
    // On the music's object and not on the page, so that the volumes do not depend on the settings
    // sheet being open.
    auto& volumes = menu.music.Owner().Add<AudioController>();
    volumes.musicSource = menu.music;
    volumes.musicSlider = AddVolume(page, "SOUND_MUSIC", "music_note", "MusicSlider");
    volumes.sfxSlider = AddVolume(page, "SOUND_EFFECTS", "volume_up", "EffectsSlider");
    // A sample sound lets the player hear the new level. It plays on release, so a drag gives one
    // sound and not a stream of them.
    volumes.sfxSlider->Owner().Add<PointerEvents>().Released.Add(&volumes, [] { Audio::Play(art::sounds::Coin()); });
}

void FillGraphics(SceneObject& page) {
    auto& group = page.Add<QualityToggleGroup_Ostrel>();
    group.options = QualityOptions();
    // Four cards of 252 and three gaps of 16 take 1056. The page has 1560 less the 384 of the tabs
    // and three margins.
    auto row = ui::Row(page, {.gap = 16});
    auto descriptions = ui::Card(page, {.size = {0, 176}});
    for (int level = 0; level < std::ssize(group.options); ++level) {
        auto card = ui::Card(row, {.size = {252, 280}, .padding = 16}).Named(kQualityWords[level].name);
        auto meter = ui::Row(card, {.size = {0, 128}, .gap = 12});
        // The bars differ in height, so they are aligned at the bottom to stand on one line.
        meter->verticalAlign = Align::End;
        // One bar per option, gold up to the card's own level: level 1 of four has two gold bars
        // and two dark ones. The heights are 32, 64, 96 and 128, the last being the full height of
        // the row.
        for (int bar = 0; bar < std::ssize(group.options); ++bar) {
            ui::Shape(meter, bar <= level ? ui::kGold : ui::kWellColor, {28, 32 * (bar + 1)}, 8);
        }
        ui::Body(card, kQualityWords[level].name).Bold().OneLine();

        QualityToggleGroup_Ostrel::QualityOption& option = group.options[level];
        option.button = ui::Clickable(card);
        option.selectedImage = AddChosenRim(card);
        // The descriptions share the card below the row and all start hidden; each option keeps
        // its own, for the group to show.
        option.descriptions = {ui::Body(descriptions, kQualityWords[level].description).Hidden().Object()};
    }
}

void FillLanguage(SceneObject& page) {
    auto& languages = page.Add<LanguageToggle>();
    auto row = ui::Row(page);
    const auto add = [&](const char* code, void (LanguageToggle::*choose)()) {
        auto card = AddLanguageCard(row, code).OnClick(languages, choose);
        // Reads the saved language on each call, so the same function serves for the first display
        // and for later changes. The code is captured by value because it is a parameter of add,
        // which has returned by the time the signal comes.
        const auto show = [code, &rim = AddChosenRim(card)] { rim.SetEnabled(kLanguage.Get() == code); };
        LocalizationManager::LanguageChanged.Add(&languages, show);
        // The signal reports changes only, so the rim has to be set once by hand for the language
        // already in use.
        show();
    };
    add(kEnglish, &LanguageToggle::SetLanguageToEnglish);
    add(kSinhala, &LanguageToggle::SetLanguageToSinhala);
}

void FillAbout(SceneObject& page) {
    auto& links = page.Add<OpenButtonLinks>();
    ui::Picture(page, "logo", {504, 132});
    auto version = ui::Row(page, {.size = {0, 40}, .gap = 8});
    ui::Caption(version, "ABOUT_VERSION").OneLine();
    ui::Caption(version, ui::Literal(Device::Get().info.appVersion)).OneLine();
    ui::Body(page, "ABOUT_TEXT");
    auto grid = ui::Grid(page, {512, ui::kTouchSize}, 2);
    ui::Button(grid, "ABOUT_FAQ", "help").OnClick(links, &OpenButtonLinks::OpenFaqLink);
    ui::Button(grid, "ABOUT_CONTACT", "mail").OnClick(links, &OpenButtonLinks::OpenContactLink);
    ui::Button(grid, "ABOUT_PRIVACY", "lock").OnClick(links, &OpenButtonLinks::OpenPrivacyLink);
    ui::Button(grid, "ABOUT_TERMS", "description").OnClick(links, &OpenButtonLinks::OpenTermsLink);
}

}  // namespace

void AddSettings(const Menu& menu) {
    const Sheet sheet = AddSideSheet(menu, "SettingsPanel", "MENU_SETTINGS");
    menu.manager.settingPanel = sheet.page;
    auto sides = ui::Row(AddSheetPanel(sheet.page, kPanelSize), {.gap = ui::kMargin}).Fill(ui::kMargin);
    // Fill insets the row by one margin at the top and one at the bottom, so this is the height
    // left for both the buttons and the pages.
    const float height = kPanelSize.y - 2 * ui::kMargin;
    auto buttons = ui::Column(sides, {.size = {kTabWidth, height}});
    // The pages all fill this one node and so lie on top of each other; SettingsTabs has to show
    // one at a time.
    auto pages = ui::Node(sides, "Pages").Height(height).Grow();

    auto& tabs = sheet.page.Add<SettingsTabs>();
    const auto addTab = [&](const char* text, const char* icon) -> SceneObject& {
        auto button = ui::Button(buttons, text, icon).Height(120).Left();
        // The index is taken before the page is added at the end of this function, so the first
        // tab gets 0 and the second 1. Adding the page earlier would shift each index by one.
        button.OnClick(tabs, [&tabs, index = static_cast<int>(tabs.panels.size())] { tabs.OpenTab(index); });
        // These two lists and panels must grow together, as one index is used for all three.
        tabs.buttonImages.push_back(AddChosenRim(button));
        tabs.buttonRects.push_back(button.Object());
        return *tabs.panels.emplace_back(ui::Column(pages).Fill().Object());
    };
    FillSound(menu, addTab("SETTINGS_SOUND", "volume_up"));
    FillGraphics(addTab("SETTINGS_GRAPHICS", "auto_awesome"));
    SceneObject& controls = addTab("SETTINGS_CONTROLS", "sports_esports");
    hud::AddControlsHelp(controls, controls.Add<ControlModeSelector>());
    FillLanguage(addTab("SETTINGS_LANGUAGE", "translate"));
    FillAbout(addTab("SETTINGS_ABOUT", "info"));
}

}  // namespace busline::menus
