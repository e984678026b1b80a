#pragma once

#include "engine/audio/audio_source.h"
#include "game/menus/menu_manager.h"
#include "game/playerdata/live/live_data_binders.h"
#include "scenes/widgets/widgets.h"

namespace busline {

/// The menu scene while it is being built: what its parts need of one another.
struct Menu {
    /// A popup over the panels takes a canvas of its own between these two.
    static constexpr int kPanelsSortOrder = 10;
    static constexpr int kQuitSortOrder = 600;

    Scene& scene;
    MenuManager& manager;
    LiveDataUIBinder& liveData;  ///< Keeps the counters and names that are added to it up to date.

    AudioSource& music;
    SceneObject& camera;
    SceneObject& displayBus;  ///< At the origin, facing along z.

    /// Full-screen layers, of which only the first with a child switched on is active; see `PanelQueue`.
    SceneObject& languageLayer;
    SceneObject& entryLayer;
    SceneObject& welcomeLayer;
    SceneObject& panelLayer;  ///< The manager's panels.

    /// On the main panel, for the `LevelUI`.
    Ref<Label> levelText, xpText;
    Ref<Slider> xpBar;
    Ref<Image> portrait;
    /// The pictures of the cards whose maps are downloaded.
    Ref<SceneObject> offroadCard, rozuzoruCard;
};

/// A hidden, empty page for one of the manager's panels. Touches pass through it.
SceneObject& AddPanelPage(const Menu& menu, std::string name);

/// Across the top of a page: a button named "Back" that does nothing yet, the title, and the coins and gems.
ui::Widget<Button> AddHeader(const Menu& menu, SceneObject& page, const ui::Text& title);

/// The coins and the gems, side by side, as "Coins" and "Gems".
ui::Widget<HorizontalLayout> AddWallet(const Menu& menu, SceneObject& parent);

/// From the top of a page to where its content may begin.
inline constexpr float kHeaderHeight = ui::kMargin + ui::kTouchSize + ui::kGap;

}  // namespace busline
