/*
 * Keeps two avatar indices apart: the saved one in kAvatarIndex, which drives the portraits and
 * the current name, and selectedAvatarIndex, which follows the avatar button last pressed and is
 * stored only by SetAvatar. OnStart fills the table if need be, wires the buttons and opens the
 * profile panel. From there an avatar button leads to the preview, and SetAvatar saves, uploads
 * and redraws. Language and saved-profile events redraw from the saved settings while the
 * component is enabled.
 */
#include "game/menus/profile/avatar_profile_ui_manager.h"

#include "game/menus/profile/identity_rules.h"
#include "game/playerdata/live/live_data_manager.h"
#include "game/playerdata/profile/profile_manager.h"
#include "game/shell/localization.h"

namespace busline {
namespace {

using AvatarData = AvatarProfileUIManager::AvatarData;

struct Driver {
    const char* name;
    const char* nick;
    const char* about;
};

constexpr Driver kDrivers[] = {
    {"Kasun", "Kasu", "Rurudid rider who loves fast routes and silky turns. Smooth overtakes and calm radio."},
    {"Sunimal", "Suni",
     "Retired after more than 30 years on the public coastal buses. Knows every shortcut and tea shop."},
    {"Dilini", "Dili", "Weekend racer turned city pro. Precision stops, zero complaints, sing-along playlists."},
    {"Piyadasa", "Piya", "Kurunegala veteran. Fixes anything with a cable tie; passengers adore his stories."},
    {"Nimasha", "Nima", "Kandy techie who tunes engines and UIs. Always chasing best eco-driving scores."},
    {"Ruwan", "Ruwa", "Logistics nerd—never late, never angry. Pre-trip checks are his religion."},
    {"Rajan", "Raj", "Night-shift specialist; rain is his playground. Famous for buttery braking."},
    {"Amaya", "Amaya", "Galle all-rounder. Talks little, drives a lot. Buses spotless, routes profitable."},
};

// Returns a reference to one of its arguments, so both strings must outlive the result; a
// temporary would leave it dangling. English also serves when there is no localization manager.
const std::string& InLanguage(const std::string& english, const std::string& sinhala) {
    const LocalizationManager* languages = LocalizationManager::Instance();
    return languages && languages->IsSinhala() && !sinhala.empty() ? sinhala : english;
}

const std::string& GetName(const AvatarData& avatar) { return InLanguage(avatar.NameEn, avatar.NameSi); }
const std::string& GetNick(const AvatarData& avatar) { return InLanguage(avatar.NickEn, avatar.NickSi); }
const std::string& GetAbout(const AvatarData& avatar) { return InLanguage(avatar.AboutEn, avatar.AboutSi); }

/// The text of `id` with `value` in its place.
std::string Labelled(std::string_view id, const std::string& value) {
    // The pattern is looked up while the game runs, so fmt cannot check it at compile time. A
    // malformed one throws here, as does one that asks for more than the single value.
    return fmt::format(fmt::runtime(Localized(id)), value);
}

void UploadProfile() {
    if (auto* profiles = ProfileManager::Instance()) profiles->UpdateData();
}

}  // namespace

std::vector<AvatarData> AvatarProfileUIManager::BuildDefaultAvatars(const std::vector<SpritePtr>& sprites) {
    std::vector<AvatarData> table;
    for (const Driver& driver : kDrivers) {
        // The size before the push is the index of the new row, so the first driver becomes
        // avatar_0 with sprites[0]. Given three sprites, rows 3 to 7 get a null portrait.
        const size_t index = table.size();
        table.push_back({.Id = fmt::format("avatar_{}", index),
                         .NameEn = driver.name,
                         .NickEn = driver.nick,
                         .AboutEn = driver.about,
                         .Portrait = index < sprites.size() ? sprites[index] : nullptr});
    }
    return table;
}

void AvatarProfileUIManager::OnEnable() {
    LocalizationManager::LanguageChanged.Add(this, &AvatarProfileUIManager::OnLanguageChanged);
    LiveDataManager::SavedProfileChanged.Add(this, &AvatarProfileUIManager::RefreshFromPlayerPrefs);
}

void AvatarProfileUIManager::OnDisable() {
    LocalizationManager::LanguageChanged.Remove(this);
    LiveDataManager::SavedProfileChanged.Remove(this);
}

void AvatarProfileUIManager::OnStart() {
    // The table must be filled before the loop below, since HasAvatar reads it and an empty table
    // would hide all the buttons.
    if (avatars.empty()) avatars = BuildDefaultAvatars(avatarSprites);
    for (int i = 0; i < std::ssize(avatarButtons); ++i) {
        SetActive(avatarButtons[i], HasAvatar(i));
        // The index is captured by value, so each button keeps its own after the loop has moved
        // on.
        if (avatarButtons[i]) avatarButtons[i]->Clicked.Add(this, [this, i] { OnAvatarButton(i); });
    }
    if (setAvatarButton) setAvatarButton->Clicked.Add(this, &AvatarProfileUIManager::SetAvatar);
    if (nameInputLettra) nameInputLettra->SetText(kPlayerName.Get());
    RefreshFromServerIndex();
    Show(profilePanel);
}

void AvatarProfileUIManager::OnLanguageChanged() const {
    RefreshProfileUI();
    // The preview texts are composed strings and do not follow the language by themselves. A
    // closed preview needs no redraw, because the next button press fills it again.
    if (avatarPreviewPanel && avatarPreviewPanel->IsActive()) ApplyPreviewTexts(selectedAvatarIndex);
}

void AvatarProfileUIManager::RefreshFromPlayerPrefs() const {
    Log::Info("[AvatarProfileUIManager] RefreshFromPlayerPrefs() called");
    RefreshProfileUI();
}

void AvatarProfileUIManager::RefreshFromServerIndex() {
    selectedAvatarIndex = GetSavedAvatarIndex();
    RefreshProfileUI();
}

int AvatarProfileUIManager::GetSavedAvatarIndex() const {
    // The saved index may not fit the present table: with eight avatars, 12 becomes 7 and -3
    // becomes 0. An empty table makes the upper bound -1, so a caller must rule that out before
    // indexing.
    return Clamp(kAvatarIndex.Get(), 0, std::ssize(avatars) - 1);
}

void AvatarProfileUIManager::RefreshProfileUI() const {
    // The redraw happens inside this condition. The test for an empty table has to come first, as
    // it keeps ShowAvatar from being handed an element that does not exist.
    if (avatars.empty() || ShowAvatar(avatars[GetSavedAvatarIndex()])) return;
    Log::Warning("[AvatarProfileUI] Portrait is null for avatar index {}. Did you assign avatarSprites in Inspector?",
                 GetSavedAvatarIndex());
}

bool AvatarProfileUIManager::ShowAvatar(const AvatarData& avatar) const {
    // The player's own name wins over the avatar's. It is written before the portrait is tested,
    // so the label is right even when the pictures have to stay as they were.
    ShowInAll({currentNameLettra}, kPlayerName.Get().empty() ? GetName(avatar) : kPlayerName.Get());
    if (!avatar.Portrait) return false;
    for (Image* slot : avatarImageSlots) {
        if (slot) slot->sprite = avatar.Portrait;
    }
    if (previewImage) previewImage->sprite = avatar.Portrait;
    return true;
}

void AvatarProfileUIManager::OnAvatarButton(int index) {
    selectedAvatarIndex = index;
    ApplyPreviewTexts(index);
    Show(avatarPreviewPanel);
}

void AvatarProfileUIManager::ApplyPreviewTexts(int index) const {
    if (!HasAvatar(index)) return;
    const AvatarData& avatar = avatars[index];
    if (candidateImage && avatar.Portrait) candidateImage->sprite = avatar.Portrait;
    ShowInAll({candidateNameLettra, candidateNameLettra2}, Labelled("PROFILE_PREVIEW_NAME", GetName(avatar)));
    ShowInAll({candidateNickLettra}, Labelled("PROFILE_PREVIEW_NICK", GetNick(avatar)));
    ShowInAll({candidateAboutLettra}, GetAbout(avatar));
}

void AvatarProfileUIManager::SetAvatar() const {
    // The index can be outside the table, as it starts at -1 and OnAvatarButton stores what it is
    // given unchecked.
    if (!HasAvatar(selectedAvatarIndex)) return;
    const AvatarData& avatar = avatars[selectedAvatarIndex];
    if (!avatar.Id.empty()) kAvatarId.Set(avatar.Id);
    // The English name is stored whatever the language, so the saved value does not change with
    // the display.
    kAvatarName.Set(avatar.NameEn);
    kAvatarIndex.SetAndSave(selectedAvatarIndex);
    UploadProfile();
    if (!ShowAvatar(avatar)) {
        Log::Warning(
            "[AvatarProfileUI] Selected avatar {} has null Portrait. Assign it in avatarSprites[] or avatars list.",
            selectedAvatarIndex);
    }
    Show(profilePanel);
}

void AvatarProfileUIManager::OpenNameChange() const {
    // Refilling the field from the saved name drops whatever an abandoned edit left in it.
    if (nameInputLettra) nameInputLettra->SetText(kPlayerName.Get());
    Show(nameChangePanel);
}

void AvatarProfileUIManager::SaveName() const {
    // A refused name leaves the panel open, with the typed text still in the field.
    if (TrySaveName()) Show(profilePanel);
}

bool AvatarProfileUIManager::TrySaveName() const {
    // Trimming comes before the length check, so surrounding spaces do not count: " A " is one
    // unit long and is refused. A missing field gives an empty name, which is refused too.
    const std::string name{Trim(nameInputLettra ? nameInputLettra->Text() : "")};
    if (!IsValidPlayerName(name)) return false;
    kPlayerName.SetAndSave(name);
    UploadProfile();
    ShowInAll({currentNameLettra}, name);
    if (auto* liveData = LiveDataManager::Instance()) liveData->RefreshNameUI();
    return true;
}

void AvatarProfileUIManager::Show(const SceneObject* target) const {
    // One pass opens the target and closes the other three, so two panels are not left open
    // together. A null target matches no assigned panel and closes them all.
    for (SceneObject* panel : {profilePanel, avatarSelectionPanel, avatarPreviewPanel, nameChangePanel}) {
        SetActive(panel, panel == target);
    }
}

}  // namespace busline
