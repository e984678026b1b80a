#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/music/music_player.h"

namespace busline {

/// The music panel of the driving HUD: on and off, play and pause, next and previous, title and artist.
class MusicUI : public Component {
public:
    Ref<LocalMusicLibrary> library;
    Ref<AndroidMusicPlayer> player;
    Ref<Label> titleText;
    Ref<Label> artistText;
    Ref<Label> noMusicText;  ///< Says where the game looked; shown only when a scan found nothing.
    std::vector<Ref<SceneObject>> musicUIObjects;  ///< Shown only while the music is on.
    Ref<Image> musicToggleButton;
    SpritePtr musicOnSprite;
    SpritePtr musicOffSprite;
    Ref<Image> playPauseButton;
    SpritePtr playSprite;
    SpritePtr pauseSprite;
    float fadeSpeed = 0.3f;   ///< Seconds for the panel to come or go.
    float scaleSpeed = 0.2f;  ///< Seconds for a whole button press.

    void OnTogglePlayer();
    void OnPlayPause();
    void OnNext() { ChangeTrack(&AndroidMusicPlayer::Next); }
    void OnPrev() { ChangeTrack(&AndroidMusicPlayer::Previous); }
    void PlayAfterScan();

private:
    void OnStart() override;

    void OnScanFinished();
    void ChangeTrack(void (AndroidMusicPlayer::*step)());
    void ShowPlayerState();
    void UpdateLabels();
    void UpdateMusicToggleUI();
    void UpdatePlayPauseUI();
    void AnimateButtonPress(Image* button) const;
    void AnimateTrackChange() const;

    bool scanned = false;
    bool musicEnabled = false;
    std::vector<Vec2> restPositions;  ///< Of `musicUIObjects`.
};

}  // namespace busline
