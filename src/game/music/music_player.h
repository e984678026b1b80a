#pragma once

#include <memory>
#include <set>

#include "game/music/music_library.h"
#include "kits/media/media_player.h"

namespace busline {

inline constexpr const char* kMusicPlayerTag = "musicPlayer";

/// Plays the player's own tracks one after another, from the cursor library when it has one, else from the list.
class AndroidMusicPlayer : public Component {
public:
    static constexpr const char* MUSIC_PAUSED_BY_UI_KEY = "MusicPausedByUI";

    Ref<LocalMusicLibrary> library;
    bool useLazyLibrary = true;
    Ref<LazyLocalMusicLibrary> lazyLibrary;

    int currentIndex = -1;   ///< In the list. Stepping through the cursor leaves it alone.
    bool isPlaying = false;  ///< Stays set while the next track is being prepared.

    /// The track or `isPlaying` changed without a button: a track began, or the pause hook acted.
    Event<> Changed;

    void PlayTrack(const std::optional<TrackInfo>& track);
    /// An index outside the list plays the first track.
    void PlayIndex(int index);
    void PlayFirst();
    /// The current track from its start.
    void Replay();
    void Next();
    void Previous();
    void TogglePause();
    void Stop();

    /// The list's track at `currentIndex`.
    std::optional<TrackInfo> CurrentTrack() const;
    /// The one last handed to the media player, whichever library it came from.
    const std::optional<TrackInfo>& LoadedTrack() const { return loadedTrack; }

    /// For result screens. Only music that the first paused is resumed by the second.
    void PauseForUI();
    void ResumeAfterUI();

private:
    void OnCreate() override;
    void OnDisable() override { ReleasePlayer(); }

    bool UsesCursor() const { return useLazyLibrary && lazyLibrary; }
    int TrackCount() const { return library ? static_cast<int>(library->Tracks.size()) : 0; }
    void Step(int direction);
    void CreatePlayer();
    void ReleasePlayer();
    void OnPrepared();
    void OnFailed(const std::string& why);

    std::unique_ptr<MediaPlayer> mediaPlayer;
    std::optional<TrackInfo> loadedTrack;
    bool startsWhenPrepared = true;
    int lastDirection = 1;               ///< An unplayable track is passed over the way the player was going.
    std::set<std::string> failedInARow;  ///< Ids. Meeting one again means that nothing is playable.
};

}  // namespace busline
