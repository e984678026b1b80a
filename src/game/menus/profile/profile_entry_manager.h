#pragma once

#include <optional>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/text_field.h"
#include "game/playerdata/profile/profile_data.h"

namespace busline {

/// An index into `ProfileEntryManager::avatars`. The profile's own avatar is `kAvatarIndex`.
inline const SavedKey<int> kPanelAvatar{"avatar", 0};
inline const SavedKey<int> kProfileIndex{"ProfileIndex"};

/// Lets the player into the menu: asks once for a name and a number, and fetches the profile that belongs to them.
/// The menu opens whatever the server answers.
class ProfileEntryManager : public Component {
public:
    Ref<TextField> playerNameInput;
    Ref<TextField> playerNumberInput;
    Ref<Label> refusalText;
    std::vector<Ref<SceneObject>> avatars;
    Ref<SceneObject> selectedAvatar;
    Ref<SceneObject> loginPanel, menuPanel, editProfilePanel, LoadingBar;
    Ref<SceneObject> anim;  ///< A veil that fades away as a returning player enters.
    int selectedAvatarIndex = 0;

    /// Takes the typed name and number as the player's identity, or says what is wrong with them.
    void SubmitEntry();
    void FristUserMenuccess();
    void FristUserAPISet() const;
    void SeconUseAccess();
    void LoadDatabaseSnapshotToPrefs(std::string phone, std::string name);

    void showMenu() const { SetActive(menuPanel, true); }
    void closeEditProfilePanel() const { SetActive(editProfilePanel, false); }
    void LodingSuccess() const { SetActive(LoadingBar, false); }

    void setPlayerImage();
    /// 0 when it is not one of `avatars`.
    int getAvatarIndex(const SceneObject* avatar) const;
    static void saveImageIndex(int index) { kProfileIndex.Set(index); }

    void setPlayerName(std::string_view name) const;
    static void setPlayerNumber(const std::string& number);
    static std::optional<std::string> getPlayerName();
    static std::optional<std::string> getPlayerNameNumber();
    /// An empty field saves nothing.
    void savePlayerName();
    void savePlayerNameBT();
    static void APISaveData();

private:
    void OnCreate() override { LodingSuccess(); }
    void OnStart() override;
    Routine Hydrate(std::string phone, std::string name);
    void OnProfileLoaded(ProfileDataV2 data);
    void PlayFade() const;

    /// From the first entry until the server has announced a profile: the name for one that has none.
    std::optional<std::string> snapshotName;
};

}  // namespace busline
