/*
 * Builds the language chooser and the entry form for name and phone number, and ties their
 * controls to MenuManager and ProfileEntryManager. Both panels start hidden. AddEntryPanel also
 * looks for an AvatarProfileUIManager on the menu manager's object and, if there is one, joins its
 * avatar and name editor to the entry manager. The profile screen therefore has to be complete,
 * buttons and fields included, before the entry panel is added.
 */
#include "engine/core/strings.h"
#include "game/menus/profile/avatar_profile_ui_manager.h"
#include "game/menus/profile/identity_rules.h"
#include "game/menus/profile/input_field_manager.h"
#include "game/menus/profile/profile_entry_manager.h"
#include "game/menus/widgets/press_effects.h"
#include "game/playerdata/links/online_settings.h"
#include "game/playerdata/progress/progress_keys.h"
#include "game/shell/language_buttons.h"
#include "scenes/menu/menu_panels.h"

namespace busline::menus {
namespace {

/// Over the panels and every popup.
constexpr int kVeilSortOrder = 1000;

// Returns the field and not its row, so that callers can name it, read its text and subscribe to
// its events.
ui::Widget<TextField> AddField(SceneObject& panel, const char* placeholder, const char* icon, int limit) {
    auto row = ui::Row(panel, {.gap = 16});
    ui::Icon(row, icon, 48, ui::kGold);
    auto field = ui::TextField(row, placeholder).Grow();
    field->characterLimit = limit;
    return field;
}

// Buttons are found by their text key, so a key renamed in the profile's button rows must be
// renamed in the calls here too. The id must name a descendant that carries a Button, since both
// lookups are dereferenced at once.
Button& ButtonOn(const SceneObject& panel, std::string_view id) { return *panel.FindDescendant(id)->Get<Button>(); }

/// The profile screen is the entry's edit panel too, so that a new driver or name is written under every key that
/// either keeps. A name that the screen refuses is not saved by the entry either.
void ShareTheEditor(ProfileEntryManager& entry, AvatarProfileUIManager& profile) {
    entry.editProfilePanel = profile.nameChangePanel;
    // Keeps the order of avatarButtons, so that one index fits both lists.
    for (Button* portrait : profile.avatarButtons) entry.avatars.emplace_back(&portrait->Owner());

    const auto chooseDriver = [&entry, &profile] {
        const int index = profile.selectedAvatarIndex;
        // With eight portraits 0 to 7 pass; -1 or 8 leaves the entry as it was.
        if (index < 0 || index >= std::ssize(entry.avatars)) return;
        entry.selectedAvatarIndex = index;
        ProfileEntryManager::saveImageIndex(index);
        // The stored name is read first, so that a change of driver saves the current name and not
        // an older one held by the entry.
        entry.setPlayerName(kPlayerName.Get());
        entry.savePlayerName();
    };
    profile.setAvatarButton->Clicked.Add(&entry, chooseDriver);

    // After the screen's own handlers, which have saved the name by then.
    const auto saveName = [&entry, field = profile.nameInputLettra] {
        // Trimmed before the check, so "  Kasun " is judged and saved as "Kasun", and a name of
        // blanks is judged as an empty one.
        const std::string name{Trim(field->Text())};
        if (!IsValidPlayerName(name)) return;
        entry.setPlayerName(name);
        entry.savePlayerNameBT();
    };
    // The button and a submitted field share one handler, so neither way of saving bypasses the
    // entry.
    ButtonOn(*profile.nameChangePanel, "PROFILE_SAVE").Clicked.Add(&entry, saveName);
    profile.nameInputLettra->Submitted.Add(&entry, saveName);
    ButtonOn(*profile.nameChangePanel, "PROFILE_CANCEL")
        .Clicked.Add(&entry, &ProfileEntryManager::closeEditProfilePanel);
}

// The sort order is given to a canvas, so the veil needs one of its own to lie over panels on
// other canvases.
SceneObject& AddVeil(Scene& scene) {
    return ui::Shape(ui::Canvas(scene, "Veil Canvas", kVeilSortOrder), ui::kNavy).Named("Veil").Fill().Hidden();
}

}  // namespace

ui::Widget<Button> AddLanguageCard(SceneObject& parent, std::string_view code) {
    // Compares the text of the code, not the pointer. Any code other than kSinhala gets the
    // English card.
    const bool isSinhala = code == kSinhala;
    const char* name = isSinhala ? "සිංහල" : "English";
    auto card = ui::Card(parent, {.size = {400, 336}, .gap = 0}).Named(name);
    ui::Heading(card, ui::Literal(isSinhala ? "අ" : "A")).TextSize(128).Tint(ui::kGold).Height(200);
    ui::Title(card, ui::Literal(name)).Height(80);
    return ui::Clickable(card);
}

void AddLanguagePanel(const Menu& menu) {
    auto popup = ui::Modal(menu.languageLayer, "LanguagePanel").Hidden();
    menu.manager.languageSelectorCanvas = popup;
    auto panel = ui::Panel(popup);
    ui::Title(panel, ui::Literal("Choose your language<br>ඔබේ භාෂාව තෝරන්න"));
    auto row = ui::Row(panel);
    for (const char* code : {kEnglish, kSinhala}) {
        // Both cards call the same method; what tells them apart is the code held by the
        // LanguageButton on each.
        auto card = AddLanguageCard(row, code).OnClick(menu.manager, &MenuManager::OnLanguageConfirmed);
        auto& choice = card.Add<LanguageButton>();
        choice.languageCode = code;
        choice.menuManager = menu.manager;
        auto& rim = card.Add<Outline>();
        rim.color = ui::kGreen;
        rim.distance = {4, 4};
        card.Add<UIButtonOutlineAnimator>();
    }
}

void AddEntryPanel(const Menu& menu) {
    auto& entry = menu.manager.Owner().Add<ProfileEntryManager>();
    // menuPanel here and loadingPanel below are read once, so both must be set before this runs.
    entry.menuPanel = menu.manager.menuPanel;
    entry.loginPanel = ui::Page(menu.entryLayer, "EntryPanel").Hidden();
    entry.anim = AddVeil(menu.scene);
    entry.LoadingBar = menu.liveData.views.loadingPanel;

    // On the right, where it leaves the front of the bus in view.
    auto panel = ui::Panel(*entry.loginPanel, {.size = {760, 0}, .gap = 16}).At(ui::kRight, {ui::kMargin, 0});
    ui::Picture(panel, "logo", {504, 132});
    ui::Title(panel, "ENTRY_TITLE");
    auto name = AddField(panel, "ENTRY_NAME", "person", kLongestPlayerName).Named("NameField");
    // With room for one digit too many, so that a number is refused and never silently cut.
    auto number = AddField(panel, "ENTRY_NUMBER", "phone", kLongestPhoneNumber + 1).Named("NumberField");
    ui::Caption(panel, "ENTRY_WHY").Left();
    ui::Caption(panel, ui::Literal(onlineSettings->serverUrl)).Plain().OneLine().Tint(ui::kBlue).Left();
    // Empty until there is something to refuse, but with a fixed height, so the button below stays
    // in place when the text appears.
    entry.refusalText = ui::Caption(panel, "").Named("Refusal").Bold().Tint(Hex(0xFF8A8E)).Height(48);
    ui::Button(panel, "ENTRY_START", "check", ui::Main).OnClick(entry, &ProfileEntryManager::SubmitEntry);
    entry.playerNameInput = name;
    entry.playerNumberInput = number;

    auto& numberPad = number.Add<InputFieldManager>();
    numberPad.rectBG = panel.Transform();
    number->Focused.Add(&numberPad, &InputFieldManager::OpenKeyboard);
    number->Submitted.Add(&entry, [&entry] { entry.SubmitEntry(); });
    // Submitting the name only moves the focus on to the number; submitting the number sends the
    // form, as the button does.
    name->Submitted.Add(&entry, [&entry, number] { entry.After(0, [number] { number->Focus(); }); });
    // Without a profile screen the lookup gives null, and the form is left with no shared editor.
    if (auto* profile = menu.manager.Owner().Get<AvatarProfileUIManager>()) ShareTheEditor(entry, *profile);
}

}  // namespace busline::menus
