#pragma once

#include <vector>

#include "engine/core/core.h"
#include "game/menus/widgets/auto_resize.h"

namespace busline {

/// Stops game time and sound together, or lets both run again.
void FreezeGame(bool isFrozen);

/// The simple bus's pause panel.
class hudController : public Component {
public:
    Ref<SceneObject> toSetActive;

    void Pause() const { ShowPanel(true); }
    void Resume() const { ShowPanel(false); }
    void toMainMenu() const;

private:
    void ShowPanel(bool isShown) const;
};

/// The simple bus's menu.
class MainMenu : public Component {
public:
    std::vector<Ref<SceneObject>> toSetActive;

    void PlayGame() const { ShowAll(true); }
    void Close() const { ShowAll(false); }
    void Exit() const;
    /// Loads the scene after the active one in the build list.
    void RurudidMap() const;

private:
    void ShowAll(bool isShown) const;
};

using PanelResizer = PanelResize;

}  // namespace busline
