#pragma once

#include <optional>

#include "engine/core/core.h"

namespace busline {

class MenuManager;

/// Stops the game while a popup is open. The time scale is remembered on the popup itself, so it comes back right
/// whoever opens it, however often, and whoever closes it. An empty popup is skipped.
class PausingPopup : public Component {
public:
    static void Open(SceneObject* popup, bool pauses);
    static void Close(SceneObject* popup);

private:
    std::optional<float> prevTimeScale;
};

/// The menu's back key: leaves any panel for the main one, and there opens and closes the quit popup.
/// It yields to a text field that has the keyboard and to any reachable control that is bound to the same key.
class BackToQuit_NewInput : public Component {
public:
    Ref<MenuManager> menu;
    Ref<SceneObject> quitPanel;
    bool backClosesWhenOpen = true;
    bool pauseOnOpen = true;

    void OnBackPerformed();
    void OpenQuitPopup() const { PausingPopup::Open(quitPanel, pauseOnOpen); }
    void CloseQuitPopup() const { PausingPopup::Close(quitPanel); }
    void OnCancelQuit() const { CloseQuitPopup(); }
    void OnConfirmQuit() const;

private:
    void OnCreate() override { SetActive(quitPanel, false); }
    void OnLateFrame() override;

    /// A field lets go of the keyboard on the same key, earlier in the frame.
    bool wasTyping = false;
};

/// A back button between two panels.
class backButtonFunction : public Component {
public:
    Ref<SceneObject> currentPanel;
    Ref<SceneObject> previousPanel;

    void OnBackButtonPressed() const {
        SetActive(currentPanel, false);
        SetActive(previousPanel, true);
    }
};

}  // namespace busline
