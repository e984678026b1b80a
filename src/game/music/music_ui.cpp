/*
 * Button presses, the end of a scan and the player's Changed event drive the panel. Presses act on
 * the player first and then redraw from its state, while Changed redraws when loading ends later.
 * musicEnabled says whether the panel is open and is separate from the player's isPlaying, so the
 * panel can stay on show while a track is paused.
 */
#include "game/music/music_ui.h"

#include "engine/core/find.h"
#include "engine/core/strings.h"
#include "engine/tween/tween.h"
#include "game/shell/localization.h"
#include "kits/media/media_store.h"

namespace busline {
namespace {

constexpr float kHiddenScale = 0.8f;

void ScaleAndReturn(SceneObject* object, float peak, float secondsEachWay, Ease returnEase) {
    Tween::Scale(object, peak, secondsEachWay).With(Ease::OutQuad).Then([=] {
        Tween::Scale(object, 1, secondsEachWay).With(returnEase);
    });
}

void FadeIn(SceneObject& part, float seconds) {
    part.SetActive(true);
    part.GetOrAdd<CanvasGroup>().alpha = 0;
    part.SetLocalScale(kHiddenScale);
    Tween::Fade(&part, 1, seconds).With(Ease::OutQuad);
    Tween::Scale(&part, 1, seconds).With(Ease::OutBack);
}

void FadeOut(SceneObject& part, float seconds) {
    Tween::Fade(&part, 0, seconds).With(Ease::InQuad).Then([&part] { part.SetActive(false); });
    Tween::Scale(&part, kHiddenScale, seconds).With(Ease::InBack);
}

}  // namespace

void MusicUI::OnStart() {
    if (!library) library = FindFirst<LocalMusicLibrary>();
    if (!player) player = FindFirst<AndroidMusicPlayer>();
    // Subscribed before the scan is requested, so its end cannot be missed.
    library->ScanFinished.Add(this, &MusicUI::OnScanFinished);
    player->Changed.Add(this, &MusicUI::ShowPlayerState);
    library->RequestPermissionsAndScan();

    for (SceneObject* part : musicUIObjects) {
        const RectTransform* rect = part ? part->Get<RectTransform>() : nullptr;
        // A missing part still gets an entry, which keeps the indexes in step with musicUIObjects.
        restPositions.push_back(rect ? rect->AnchoredPosition() : Vec2{0});
        if (part) part->GetOrAdd<CanvasGroup>();
        SetActive(part, false);
    }
    if (musicToggleButton) musicToggleButton->sprite = musicOffSprite;
}

void MusicUI::OnTogglePlayer() {
    AnimateButtonPress(musicToggleButton);
    // The first press scans again, which also repeats the permission request if it is still
    // lacking.
    if (!std::exchange(scanned, true)) library->RequestPermissionsAndScan();

    // With nothing to resume, a second press must still be able to close the panel.
    const bool wasEnabled = musicEnabled;
    // A press while music plays closes the panel. Otherwise a closed panel opens, and an open one
    // stays open to resume a loaded track, or closes if there is none.
    musicEnabled = !player->isPlaying && (!wasEnabled || player->LoadedTrack());
    if (!musicEnabled) {
        player->Stop();
    } else if (player->currentIndex < 0 && !library->Tracks.empty()) {
        player->PlayFirst();
    } else if (!wasEnabled) {
        // Closing the panel stopped the media player, and TogglePause starts only a prepared or
        // paused one, so the track is loaded afresh. With an empty list and no open cursor this
        // does nothing, and OnScanFinished starts the music if tracks turn up.
        player->Replay();
    } else {
        player->TogglePause();
    }
    UpdateMusicToggleUI();
    ShowPlayerState();
}

void MusicUI::OnPlayPause() {
    AnimateButtonPress(playPauseButton);
    player->TogglePause();
    UpdatePlayPauseUI();
}

void MusicUI::ChangeTrack(void (AndroidMusicPlayer::*step)()) {
    AnimateButtonPress(playPauseButton);
    std::invoke(step, *player);
    AnimateTrackChange();
    ShowPlayerState();
}

void MusicUI::PlayAfterScan() {
    if (library->Tracks.empty()) return;
    player->PlayFirst();
    ShowPlayerState();
}

void MusicUI::OnScanFinished() {
    // Starts the music for a panel that was opened before the list was ready. Once a track has
    // begun the index is 0 or more, so a rescan does not interrupt it.
    if (musicEnabled && player->currentIndex < 0) PlayAfterScan();
    if (!noMusicText) return;
    noMusicText->text = Localized("MUSIC_NONE_FOUND") + "\n" + RepairUtf8(MediaStore::Get().Folder().string());
    SetActive(noMusicText, library->Tracks.empty());
}

void MusicUI::ShowPlayerState() {
    UpdateLabels();
    UpdatePlayPauseUI();
}

void MusicUI::UpdateLabels() {
    // With nothing loaded, an empty TrackInfo blanks both labels.
    const TrackInfo track = player->LoadedTrack().value_or(TrackInfo{});
    SetText(titleText, track.title);
    SetText(artistText, track.artist);
}

void MusicUI::UpdateMusicToggleUI() {
    for (size_t i = 0; i < musicUIObjects.size(); ++i) {
        SceneObject* part = musicUIObjects[i];
        if (!part) continue;
        // A fade-out that is still running would hide a panel that has just come back.
        Tween::CancelAll(part);
        auto* rect = part->Get<RectTransform>();
        if (rect && i < restPositions.size()) rect->SetAnchoredPosition(restPositions[i]);
        musicEnabled ? FadeIn(*part, fadeSpeed) : FadeOut(*part, fadeSpeed);
    }

    if (!musicToggleButton) return;
    musicToggleButton->sprite = musicEnabled ? musicOnSprite : musicOffSprite;
    SceneObject* face = &musicToggleButton->Owner();
    // The rotation is set back at the end, so the next press turns from the same angle.
    Tween::RotateZ(face, 360, 0.4f).With(Ease::InOutQuad).Then([face] { face->SetLocalRotation(kNoRotation); });
}

void MusicUI::UpdatePlayPauseUI() {
    if (!playPauseButton) return;
    playPauseButton->sprite = player->isPlaying ? pauseSprite : playSprite;
    ScaleAndReturn(&playPauseButton->Owner(), 1.15f, 0.15f, Ease::InQuad);
}

void MusicUI::AnimateButtonPress(Image* button) const {
    if (!button) return;
    // Quick presses would otherwise stack their tweens. A scaleSpeed of 0.2 gives 0.1 s down and
    // 0.1 s back to full size.
    Tween::CancelAll(&button->Owner());
    ScaleAndReturn(&button->Owner(), 0.85f, scaleSpeed / 2, Ease::OutBack);
}

void MusicUI::AnimateTrackChange() const {
    for (const Label* label : {titleText.Get(), artistText.Get()}) {
        if (!label) continue;
        SceneObject* object = &label->Owner();
        Tween::Fade(object, 0, 0.15f).With(Ease::InQuad).Then([object] {
            Tween::Fade(object, 1, 0.2f).With(Ease::OutQuad);
        });
    }
}

}  // namespace busline
