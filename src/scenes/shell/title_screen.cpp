#include "scenes/shell/title_screen.h"

#include <thread>

#include "game/playerdata/live/live_data_binders.h"

namespace busline {
namespace {

/// Large enough for every screen from 4:3 to 21:9.
constexpr Vec2 kPictureSize{2560, 1440};

constexpr Vec2 kLogoSize{840, 220};

// Painted when first shown, unless the game has painted them ahead: a play that starts straight in a map never shows
// them, and holds no pixels for them.
SpritePtr IslandRoad() { return art::SvgSprite("island_road", kPictureSize.x); }
SpritePtr Logo() { return art::SvgSprite("logo", kLogoSize.x); }

void AddName(SceneObject& screen) {
    // Measured from the bottom, like the picture, so that the name keeps its place in the sky.
    ui::Picture(screen, Logo(), kLogoSize).Named("logo").At(ui::kBottom, {0, 820});
    ui::Title(screen, "GAME_TAGLINE").Outlined(5).Size(1100, 80).At(ui::kBottom, {0, 744});
}

}  // namespace

void PrepareTitleScreen() {
    // Nothing is drawn while the game starts and its devices open, so the first screen's pictures may be painted here,
    // side by side, and not on its frame.
    const std::jthread name([] { art::SvgSpriteShownSoon("logo", kLogoSize.x); });
    art::SvgSpriteShownSoon("island_road", kPictureSize.x);
}

SceneObject& AddTitleScreen(SceneObject& parent, std::string name) {
    SceneObject& screen = ui::Backdrop(parent, std::move(name));
    ui::Picture(screen, IslandRoad(), kPictureSize).At(ui::kBottom);
    AddName(screen);
    return screen;
}

LoadingStrip AddLoadingStrip(SceneObject& titleScreen) {
    auto panel =
        ui::Panel(titleScreen, {.size = {1200, 0}, .padding = Padding{40, 24}, .gap = 16}).At(ui::kBottom, {0, 32});
    auto line = ui::Row(panel, {.size = {0, 56}});
    Label& status = ui::Body(line, "").Named("Status").Left().OneLine().Grow();
    Label& percentage = ui::Value(line).Named("Percentage");
    Slider& bar = ui::LoadingBar(panel);
    return {status, percentage, *bar.fill, bar};
}

void AddProfileNotice(SceneObject& titleScreen) {
    auto notice = ui::Pill(titleScreen).Named("ProfileNotice");
    ui::Icon(notice, "cloud_sync", 36, ui::kBlue);
    LiveDataViews& views = titleScreen.Add<LiveDataUIBinder>().views;
    views.loadingText = ui::Caption(notice, "").OneLine();
    views.loadingPanel = notice.At(ui::kBottom, {0, 640}).Hidden();
}

}  // namespace busline
