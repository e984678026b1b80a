/*
 * Builds the profile sheet as four panels on one page: the overview, the avatar grid, the preview
 * of a candidate and the name form. The overview starts visible and the others hidden, and their
 * buttons call the Profile component, which receives the widgets built here. AddProfile fills the
 * avatar list before the panels, since the grid makes one button per avatar. The entry form later
 * hooks into the same buttons and name field, so their keys and the order of their handlers matter
 * beyond this screen.
 */
#include "art/menu/menu_pictures.h"
#include "game/menus/profile/avatar_profile_ui_manager.h"
#include "game/menus/profile/identity_rules.h"
#include "game/menus/widgets/press_effects.h"
#include "scenes/menu/menu_panels.h"

namespace busline::menus {
namespace {

using Profile = AvatarProfileUIManager;

constexpr Vec2 kPanelSize{1360, 0};
constexpr float kPortraitSize = 400;

// Sinhala text for one avatar, matched to it by position alone and not by name or id.
struct SinhalaWords {
    const char* name;
    const char* nick;
    const char* about;
};

/// In the order of the built-in avatars.
// clang-format off: the formatter splits Sinhala between its joiners and never settles.
constexpr SinhalaWords kSinhalaWords[] = {
    {"කසුන්", "කසූ",
     "වේගවත් මාර්ග සහ සුමට හැරවුම් ප්‍රිය කරන රියදුරෙක්. මෘදු ඉස්සර කිරීම්, සන්සුන් රේඩියෝව."},
    {"සුනිමල්", "සුනි",
     "වෙරළබඩ බස් සේවයේ වසර 30කට වැඩි කලක් සේවය කළා. හැම කෙටි පාරක්ම, තේ කඩයක්ම දනී."},
    {"දිලිනි", "දිලි",
     "සති අන්ත ධාවන ශූරියක්, දැන් නගරයේ ප්‍රවීණයෙක්. නිවැරදි නැවතුම්, පැමිණිලි නැත, සැමට ගයන්න ගීත."},
    {"පියදාස", "පියා",
     "කුරුණෑගල ප්‍රවීණයා. ඕනෑම දෙයක් කේබල් පටියකින් හදයි; මගීන් ඔහුගේ කතාවලට ආසයි."},
    {"නිමාෂා", "නිමා",
     "එන්ජින් සහ මෘදුකාංග සුසර කරන මහනුවර තාක්ෂණවේදිනිය. නිතරම ඉන්ධන ඉතිරියේ වාර්තා පසුපස."},
    {"රුවන්", "රුවා",
     "සැලසුම් ලෝලියෙක්. කිසිදා ප්‍රමාද නැත, කේන්ති නැත. ගමනට පෙර පරීක්ෂාව නොවරදී."},
    {"රාජන්", "රාජ්",
     "රාත්‍රී මුරයේ විශේෂඥයා; වැස්ස ඔහුගේ ක්‍රීඩා පිටියයි. මෘදු තිරිංග යෙදීමට ප්‍රසිද්ධයි."},
    {"අමායා", "අමායා",
     "ගාල්ලේ සියල්ල දත් රියදුරිය. කතාව අඩුයි, ධාවනය වැඩියි. බස් පිරිසිදුයි, මාර්ග ලාභදායීයි."},
};
// clang-format on

std::vector<Profile::AvatarData> BilingualAvatars() {
    std::vector<Profile::AvatarData> avatars = Profile::BuildDefaultAvatars(art::AvatarPictures());
    // The loop runs over the avatars and not over the table, so the table needs at least as many
    // rows. Its eight rows cover indexes 0 to 7; a ninth built-in avatar needs a ninth row, in the
    // same place in the order.
    for (size_t i = 0; i < avatars.size(); ++i) {
        avatars[i].NameSi = kSinhalaWords[i].name;
        avatars[i].NickSi = kSinhalaWords[i].nick;
        avatars[i].AboutSi = kSinhalaWords[i].about;
    }
    return avatars;
}

void AddOverview(const Menu& menu, Profile& profile, SceneObject& page) {
    auto panel = AddSheetPanel(page, kPanelSize);
    profile.profilePanel = panel;
    auto sides = ui::Row(panel, {.gap = 56});
    profile.previewImage = AddPortrait(sides, kPortraitSize);
    auto details = ui::Column(sides).Grow();
    // Starts empty; the label is handed to Profile, which has the name to show.
    profile.currentNameLettra = ui::Heading(details, "").Named("ProfileName").OneLine().Left().Height(112);

    auto figures = ui::Row(details, {.gap = 16});
    const auto addFigure = [&](const char* text, LabelList& liveLabels) {
        auto card = ui::Card(figures, {.size = {264, 168}, .gap = 0});
        // The label is appended to the live data's list and gets no number here. Appending leaves
        // labels that other screens have put in the same list in place.
        liveLabels.push_back(ui::Value(card).TextSize(ui::kTitleText));
        ui::Caption(card, text);
    };
    addFigure("HUD_LEVEL", menu.liveData.views.levelTexts);
    addFigure("COINS_TITLE", menu.liveData.views.coinTexts);
    addFigure("PROFILE_GEMS", menu.liveData.views.gemTexts);

    ui::Spacer(panel).Height(8);
    ui::ButtonRow(panel, {{"PROFILE_CHANGE_AVATAR", profile, &Profile::OpenAvatarSelection, ui::Main, "face"},
                          {"PROFILE_CHANGE_NAME", profile, &Profile::OpenNameChange, ui::Normal, "edit"}});
}

void AddSelection(Profile& profile, SceneObject& page) {
    // Four columns take 4 * 248 = 992 of the panel's 1360, which leaves 368 for three gaps and the
    // padding at the sides.
    constexpr float kCell = 248;
    auto panel = AddSheetPanel(page, kPanelSize).Hidden();
    profile.avatarSelectionPanel = panel;
    ui::Title(panel, "PROFILE_CHOOSE_AVATAR");
    auto grid = ui::Grid(panel, Vec2{kCell}, 4, ui::kMargin);
    // Needs the avatar list to be filled; with an empty one the panel would have no portraits to
    // choose from.
    for (const Profile::AvatarData& avatar : profile.avatars) {
        auto portrait = AddPortrait(grid, kCell).Named(avatar.Id);
        portrait->sprite = avatar.Portrait;
        portrait.Add<UIPressScale>();
        // Added in the order of the avatars, so button i belongs to avatars[i]. The entry form
        // relies on this when it takes over selectedAvatarIndex.
        profile.avatarButtons.push_back(ui::Clickable(portrait));
    }
    // The menu portrait calls the same method to open the sheet on its overview, so a change to it
    // affects both cancelling here and opening there.
    ui::ButtonRow(panel, {{"PROFILE_CANCEL", profile, &Profile::backButtonProfileChangeBtn, ui::Normal, "close"}});
}

// The candidate has its own image and labels, apart from the overview's, so a driver can be looked
// at while the current one stays on display.
void AddPreview(Profile& profile, SceneObject& page) {
    auto panel = AddSheetPanel(page, kPanelSize).Hidden();
    profile.avatarPreviewPanel = panel;
    auto sides = ui::Row(panel, {.gap = 56});
    profile.candidateImage = AddPortrait(sides, kPortraitSize);
    auto details = ui::Column(sides, {.gap = 16}).Grow();
    profile.candidateNameLettra = ui::Title(details, "").Left();
    profile.candidateNickLettra = ui::Body(details, "").Bold().Tint(ui::kGold).Left();
    ui::Divider(details);
    profile.candidateAboutLettra = ui::Body(details, "").Tint(ui::kMuted).Left();

    ui::Spacer(panel).Height(8);
    auto buttons =
        ui::ButtonRow(panel, {{"PROFILE_OTHERS", profile, &Profile::backButtonAvatarChangeBtn, ui::Normal, "apps"}});
    // Built apart from the row's list, because its Button has to be kept: no click handler is
    // given here, and ShareTheEditor adds the entry's through this field.
    profile.setAvatarButton = ui::Button(buttons, "PROFILE_SET_AVATAR", "check", ui::Main).Grow();
}

void AddNameChange(Profile& profile, SceneObject& page) {
    auto panel = AddSheetPanel(page, {880, 0}).Hidden();
    profile.nameChangePanel = panel;
    ui::Title(panel, "PROFILE_CHANGE_NAME");
    profile.nameInputLettra = ui::TextField(panel, "ENTRY_NAME").Named("NewNameField");
    // The same limit as in the entry form, so a name that fits in one fits in the other.
    profile.nameInputLettra->characterLimit = kLongestPlayerName;
    // Subscribed while the panel is built, and so ahead of the entry's handler on the same event,
    // which counts on the name being saved by then.
    profile.nameInputLettra->Submitted.Add(&profile, [&profile] { profile.SaveName(); });
    // Shown from the start as the rule for names, not just after a refusal.
    ui::Caption(panel, "ENTRY_NAME_REFUSED");
    // The text keys are also what the entry form searches for to find Save and Cancel, so renaming
    // one here means renaming it there.
    ui::ButtonRow(panel, {{"PROFILE_CANCEL", profile, &Profile::CloseNameChange, ui::Normal, "close"},
                          {"PROFILE_SAVE", profile, &Profile::SaveName, ui::Main, "check"}});
}

}  // namespace

void AddProfile(const Menu& menu) {
    const Sheet sheet = AddSideSheet(menu, "ProfilePanel", "PROFILE_TITLE");
    menu.manager.profilePanel = sheet.page;
    // Placed on the manager's object, where AddEntryPanel looks for it.
    auto& profile = menu.manager.Owner().Add<Profile>();
    profile.avatars = BilingualAvatars();
    // The portrait on the menu itself, so that it can follow the chosen avatar.
    profile.avatarImageSlots = {menu.portrait};
    // However the screen was left, it opens on the overview.
    menu.portrait->Owner().GetInParents<Button>()->Clicked.Add(&profile, &Profile::backButtonProfileChangeBtn);

    AddOverview(menu, profile, sheet.page);
    AddSelection(profile, sheet.page);
    AddPreview(profile, sheet.page);
    AddNameChange(profile, sheet.page);
}

}  // namespace busline::menus
