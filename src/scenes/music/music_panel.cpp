/*
 * Creates a tagged player object and a panel on the HUD, with a `MusicUI` that receives the clicks
 * and holds the texts and pictures. No reference joins the player to the panel here; the player
 * carries `kMusicPlayerTag`.
 */
#include "scenes/music/music_panel.h"

#include "game/music/music_ui.h"
#include "scenes/widgets/widgets.h"

namespace busline {
namespace {

constexpr Vec2 kButtonSize{ui::kTouchSize, ui::kTouchSize};

void AddPlayer(Scene& scene) {
    SceneObject& object = scene.Create("MusicPlayer");
    object.SetTag(kMusicPlayerTag);
    object.Add<LocalMusicLibrary>();
    object.Add<AndroidMusicPlayer>().lazyLibrary = object.Add<LazyLocalMusicLibrary>();
}

// Returns the picture and not the clickable, so that `MusicUI` holds the image whose sprite
// changes.
ui::Widget<Image> PictureButton(SceneObject& parent, const char* name, SpritePtr face, MusicUI& music,
                                void (MusicUI::*action)()) {
    const auto picture = ui::Picture(parent, std::move(face), kButtonSize).Named(name);
    ui::Clickable(picture).OnClick(music, action);
    return picture;
}

}  // namespace

void AddMusicPanel(SceneObject& hud, SceneObject& buttons) {
    AddPlayer(hud.GetScene());
    auto& music = hud.Add<MusicUI>();
    music.musicOnSprite = art::SvgSprite("music_on");
    music.musicOffSprite = art::SvgSprite("music_off");
    music.playSprite = art::SvgSprite("music_play");
    music.pauseSprite = art::SvgSprite("music_pause");
    // Takes its first face from `musicOffSprite`, so the sprites must be set before this.
    music.musicToggleButton = PictureButton(buttons, "Music", music.musicOffSprite, music, &MusicUI::OnTogglePlayer);

    // One low row, which ends above the notices of the engine button.
    const auto panel = ui::Panel(hud, {.size = {688, 0}, .padding = Padding{24, 16}})
                           .Named("MusicPanel")
                           .At(ui::kTopRight, {ui::kMargin, 248});
    // Only the panel is listed. The on/off button stays out, as it must remain in sight to open
    // the panel again.
    music.musicUIObjects = {panel};

    const auto row = ui::Row(panel, {.gap = 8});
    // The texts share this box. Title and artist have the same margins swapped, so each is 44 high
    // (112 - 12 - 56), one above the other; the third text fills the whole box and starts hidden.
    const auto track = ui::Node(row, "Track").Height(112).Grow();
    music.titleText = ui::Body(track, "").Bold().Plain().OneLine().Left().Fill({0, 8, 12, 56});
    music.artistText = ui::Caption(track, "").Plain().OneLine().Left().Fill({0, 8, 56, 12});
    music.noMusicText = ui::Caption(track, "").TextSize(22).Plain().Left().Fill().Hidden();

    ui::RoundButton(row, "skip_previous").OnClick(music, &MusicUI::OnPrev);
    music.playPauseButton = PictureButton(row, "PlayPause", music.playSprite, music, &MusicUI::OnPlayPause);
    ui::RoundButton(row, "skip_next").OnClick(music, &MusicUI::OnNext);
}

}  // namespace busline
