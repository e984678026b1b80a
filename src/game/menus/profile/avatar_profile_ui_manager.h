#pragma once

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/ui.h"
#include "game/playerdata/progress/progress_keys.h"

namespace busline {

/// The menu's profile screen, where the player picks an avatar and changes the name. Any reference may be empty.
/// It also keeps the portraits elsewhere in the menu, so it stands outside the screen and is always active.
class AvatarProfileUIManager : public Component {
public:
    /// A Sinhala text that is empty gives way to the English one.
    struct AvatarData {
        std::string Id;
        std::string NameEn, NameSi;
        std::string NickEn, NickSi;
        std::string AboutEn, AboutSi;
        SpritePtr Portrait;
    };

    Ref<SceneObject> profilePanel, avatarSelectionPanel, avatarPreviewPanel, nameChangePanel;
    std::vector<Ref<Button>> avatarButtons;
    std::vector<SpritePtr> avatarSprites;  ///< For the built-in table.
    Ref<Image> previewImage;
    Ref<Button> setAvatarButton;
    Ref<Image> candidateImage;
    Ref<Label> candidateNameLettra, candidateNameLettra2, candidateNickLettra, candidateAboutLettra;
    std::vector<Ref<Image>> avatarImageSlots;
    Ref<Label> currentNameLettra;
    Ref<TextField> nameInputLettra;
    std::vector<AvatarData> avatars;  ///< The built-in table when left empty.
    int selectedAvatarIndex = -1;

    static std::vector<AvatarData> BuildDefaultAvatars(const std::vector<SpritePtr>& sprites);

    /// Redraws from the saved settings, and leaves an avatar that is being previewed alone.
    void RefreshFromPlayerPrefs() const;
    void RefreshFromServerIndex();

    void OpenAvatarSelection() const { Show(avatarSelectionPanel); }
    void OnAvatarButton(int index);
    void SetAvatar() const;

    void OpenNameChange() const;
    /// A name that is too short or too long is ignored, here and below.
    void SaveName() const;
    void OnNameEditedLettra() const { TrySaveName(); }
    void CloseNameChange() const { Show(profilePanel); }

    void backButtonProfileChangeBtn() const { Show(profilePanel); }
    void backButtonAvatarChangeBtn() const { Show(avatarSelectionPanel); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnLanguageChanged() const;

    bool HasAvatar(int index) const { return index >= 0 && index < std::ssize(avatars); }
    int GetSavedAvatarIndex() const;
    void RefreshProfileUI() const;
    /// False when the avatar has no portrait.
    bool ShowAvatar(const AvatarData& avatar) const;
    void ApplyPreviewTexts(int index) const;
    bool TrySaveName() const;
    void Show(const SceneObject* target) const;
};

}  // namespace busline
