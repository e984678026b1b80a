#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "kits/media/media_cursor.h"

namespace busline {

struct TrackInfo {
    std::string id;
    std::string title;
    std::string artist;
    std::string contentUri;
    int64_t durationMs = 0;
};

/// The rows of the music query, read as tracks.
class TrackCursor : public MediaCursor {
public:
    explicit TrackCursor(MediaCursor rows);

    TrackInfo Read() const;

private:
    int idxId;
    int idxTitle;
    int idxArtist;
    int idxDuration;
};

/// What both libraries ask of the media store: songs, by title.
class MusicLibraryBase : public Component {
public:
    int minDurationMs = 15000;
    bool excludeRecordingFolders = true;  ///< Voice recordings, calls and voice messages.

protected:
    std::optional<TrackCursor> QueryTracks() const;
};

/// Asks for the permission and lists every track, a batch a frame.
class LocalMusicLibrary : public MusicLibraryBase {
public:
    bool Log = true;
    std::vector<TrackInfo> Tracks;  ///< Every scan clears and refills it.

    Event<> ScanFinished;

    /// Starts over when a scan is already running.
    void RequestPermissionsAndScan();
    Routine Co_RequestAndScan();
    Routine Co_ScanIncremental(int yieldEvery);
    /// All in one frame, and without asking for the permission.
    void Scan();
    bool IsScanning() const { return scanning.IsRunning(); }

private:
    RoutineHandle scanning;
};

/// Keeps the query open and reads one track at a time, without a list.
class LazyLocalMusicLibrary : public MusicLibraryBase {
public:
    bool Log = false;

    bool OpenCursor();
    bool MoveFirst() { return cursor && cursor->MoveToFirst(); }
    bool MoveNext() { return cursor && cursor->MoveToNext(); }
    bool MovePrevious() { return cursor && cursor->MoveToPrevious(); }
    std::optional<TrackInfo> ReadCurrent() const;
    void CloseCursor() { cursor.reset(); }

private:
    void OnDisable() override { CloseCursor(); }

    std::optional<TrackCursor> cursor;
};

}  // namespace busline
