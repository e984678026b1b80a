#pragma once

#include "engine/core/core.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace busline {

/// Compares "1.9" with "1.10" number by number. False when either is not made of whole numbers.
bool IsOlderVersion(std::string_view current, std::string_view latest);

/// The banner's panel. A required update offers only the store page or quitting.
class UpdateBannerItem : public Component {
public:
    Ref<Image> bannerImage;
    Ref<Button> updateButton;
    Ref<Button> closeButton;
    Ref<Label> updateButtonText;
    std::string updateLink;
    bool isUpdateRequired = false;

    void OpenUpdateLink() const;
    void HandleClose();

private:
    void OnCreate() override;
    void CloseBanner();
    static void ExitGame();
};

/// Shows the server's banner when it announces a newer version or requires an update.
class UpdateBannerManager : public Component {
public:
    ObjectTemplate updateBannerPanelPrefab;  ///< Carries an `UpdateBannerItem`.
    Ref<SceneObject> bannerParent;
    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> bannerContainer;

    void RefreshBanner() { Restart(checking, LoadUpdateBanner()); }
    void CloseBanner() { SetActive(bannerContainer, false); }

private:
    void OnStart() override;
    Routine CheckOnceLinksArrive();
    Routine LoadUpdateBanner();
    bool IsBannerDue() const;
    void ShowBanner(TexturePtr picture);

    std::string currentAppVersion;
    Ref<SceneObject> currentBannerItem;
    RoutineHandle checking;
};

}  // namespace busline
