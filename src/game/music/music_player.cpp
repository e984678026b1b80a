/*
 * Tracks load asynchronously: PlayTrack hands one to the media player, and OnPrepared or OnFailed
 * later decides whether it starts or another is tried. Next, Previous, the end of a track and a
 * failure go through Step, which moves the cursor or the list index. startsWhenPrepared carries
 * the wish to play across the loading time, and failedInARow ends the search when nothing can be
 * played.
 */
#include "game/music/music_player.h"

#include "engine/core/find.h"
#include "engine/core/saved_settings.h"
#include "game/shell/audio_controller.h"

namespace busline {
namespace {

const SavedKey<int> kPausedByUi{AndroidMusicPlayer::MUSIC_PAUSED_BY_UI_KEY};

}  // namespace

void AndroidMusicPlayer::OnCreate() {
    if (!library) library = FindFirst<LocalMusicLibrary>();
    CreatePlayer();
}

void AndroidMusicPlayer::CreatePlayer() {
    ReleasePlayer();
    mediaPlayer = std::make_unique<MediaPlayer>();
    mediaPlayer->Completed.Add(this, &AndroidMusicPlayer::Next);
    mediaPlayer->Prepared.Add(this, &AndroidMusicPlayer::OnPrepared);
    mediaPlayer->Failed.Add(this, &AndroidMusicPlayer::OnFailed);
}

void AndroidMusicPlayer::ReleasePlayer() {
    if (mediaPlayer) Stop();
    mediaPlayer = nullptr;
}

void AndroidMusicPlayer::PlayTrack(const std::optional<TrackInfo>& track) {
    if (!track) return;
    if (!mediaPlayer) CreatePlayer();
    // Set before preparing begins, because OnFailed reads its id.
    loadedTrack = track;
    startsWhenPrepared = true;
    try {
        mediaPlayer->Reset();
        mediaPlayer->SetDataSource(track->contentUri);
        mediaPlayer->volume = kMusicVolume.Get();
        mediaPlayer->PrepareAsync();
    } catch (const std::exception& failure) {
        Log::Error("[AndroidMusicPlayer] {}", failure.what());
    }
}

void AndroidMusicPlayer::PlayIndex(int index) {
    if (TrackCount() == 0) return;
    currentIndex = index >= 0 && index < TrackCount() ? index : 0;
    PlayTrack(CurrentTrack());
}

void AndroidMusicPlayer::PlayFirst() {
    if (!UsesCursor()) return PlayIndex(0);
    if (!lazyLibrary->OpenCursor() || !lazyLibrary->MoveFirst()) return;
    // Under the cursor this is no position. It marks that playing has begun, which MusicUI tests
    // with currentIndex < 0.
    currentIndex = 0;
    Replay();
}

void AndroidMusicPlayer::Replay() { UsesCursor() ? PlayTrack(lazyLibrary->ReadCurrent()) : PlayIndex(currentIndex); }

void AndroidMusicPlayer::Next() { Step(+1); }
void AndroidMusicPlayer::Previous() { Step(-1); }

void AndroidMusicPlayer::Step(int direction) {
    lastDirection = direction;
    if (UsesCursor()) {
        const bool moved = direction > 0 ? lazyLibrary->MoveNext() : lazyLibrary->MovePrevious();
        if (!moved && direction < 0) {
            // The cursor does not wrap backwards, so the search for a playable track turns round here.
            lastDirection = +1;
            // Tracks that failed on the way back will be met again going forward, and would
            // otherwise count as proof that nothing is playable.
            failedInARow.clear();
        }
        if (moved || lazyLibrary->MoveFirst()) Replay();
    } else if (const int count = TrackCount(); count > 0) {
        // Adding the count keeps a step back from index 0 from going negative: with five tracks it
        // gives (5 + 0 - 1) % 5 = 4, and a step on from 4 gives 0.
        PlayIndex((count + currentIndex + direction) % count);
    }
}

void AndroidMusicPlayer::TogglePause() {
    if (!mediaPlayer) return;
    using enum MediaPlayer::State;
    switch (mediaPlayer->GetState()) {
        case Started:
            mediaPlayer->Pause();
            isPlaying = false;
            break;
        case Prepared:
        case Paused:
            mediaPlayer->Start();
            isPlaying = true;
            break;
        // While loading, a press changes what OnPrepared will do. Pausing here leaves the track
        // Prepared, and the next press starts it from there.
        case Preparing: startsWhenPrepared = isPlaying = !isPlaying; break;
        default: isPlaying = false;
    }
}

void AndroidMusicPlayer::Stop() {
    if (mediaPlayer) mediaPlayer->Stop();
    isPlaying = false;
    failedInARow.clear();
}

std::optional<TrackInfo> AndroidMusicPlayer::CurrentTrack() const {
    if (currentIndex < 0 || currentIndex >= TrackCount()) return std::nullopt;
    return library->Tracks[currentIndex];
}

void AndroidMusicPlayer::OnPrepared() {
    failedInARow.clear();
    lastDirection = +1;
    if (startsWhenPrepared) {
        mediaPlayer->Start();
        isPlaying = true;
        Log::Info("[AndroidMusicPlayer] ▶️ Prepared & started");
    }
    Changed.Raise();
}

void AndroidMusicPlayer::OnFailed(const std::string& why) {
    // If A, B and C all fail, the walk comes round to A, whose id is already in the set, and
    // playback stops instead of circling.
    if (!failedInARow.insert(loadedTrack->id).second) {
        Stop();
        loadedTrack.reset();
        Changed.Raise();
        return;
    }
    Log::Error("[AndroidMusicPlayer] {}", why);
    const bool wasToStart = startsWhenPrepared;
    Step(lastDirection);
    // Step goes through PlayTrack, which sets the flag to true. Without this line, a pause made
    // during loading would be lost at the first unplayable track.
    startsWhenPrepared = wasToStart;
}

void AndroidMusicPlayer::PauseForUI() {
    // Written even when nothing plays, so a 1 left from an earlier pause cannot make ResumeAfterUI
    // start music.
    kPausedByUi.SetAndSave(isPlaying ? 1 : 0);
    if (!isPlaying) return;
    TogglePause();
    Log::Info("[AndroidMusicPlayer] Music paused by UI");
    Changed.Raise();
}

void AndroidMusicPlayer::ResumeAfterUI() {
    if (kPausedByUi.Get() == 1 && !isPlaying) {
        TogglePause();
        Log::Info("[AndroidMusicPlayer] Music resumed after UI closed");
        Changed.Raise();
    }
    kPausedByUi.SetAndSave(0);
}

}  // namespace busline
