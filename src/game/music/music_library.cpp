/*
 * Both music libraries draw on one media store query, whose rows TrackCursor turns into TrackInfo
 * values. The list library waits for the permission and for indexing to end, then copies the rows
 * into Tracks over several frames and raises ScanFinished. The lazy library holds the cursor open
 * and reads a row on demand.
 */
#include "game/music/music_library.h"

#include "engine/core/clock.h"
#include "engine/device/device.h"
#include "kits/media/media_store.h"

namespace busline {
namespace {

constexpr int kFirstLevelWithRelativePaths = 29;
constexpr float kPermissionTimeout = 10;
constexpr int kRowsPerFrame = 50;

}  // namespace

TrackCursor::TrackCursor(MediaCursor rows)
    : MediaCursor(std::move(rows)),
      idxId(GetColumnIndexOrThrow("_id")),
      idxTitle(GetColumnIndexOrThrow("title")),
      idxArtist(GetColumnIndexOrThrow("artist")),
      idxDuration(GetColumnIndexOrThrow("duration")) {}

TrackInfo TrackCursor::Read() const {
    const int64_t id = GetLong(idxId);
    return {.id = std::to_string(id),
            .title = GetString(idxTitle).value_or("Unknown Title"),
            .artist = GetString(idxArtist).value_or("Unknown Artist"),
            .contentUri = MediaStore::ContentUri(id),
            .durationMs = GetLong(idxDuration)};
}

// Placeholders are filled by position: eight MIME types, then the shortest duration as the ninth,
// so arguments for a further clause must go at the end. With minDurationMs at 15000, a track of
// 14999 ms is left out and one of 15000 ms stays.
std::optional<TrackCursor> MusicLibraryBase::QueryTracks() const {
    MediaQuery query{
        .projection = {"_id", "title", "artist", "duration", "mime_type"},
        .selection = "is_music!=0 AND mime_type IN (?,?,?,?,?,?,?,?) AND duration>=?",
        .arguments = {"audio/mpeg", "audio/mp4", "audio/mp4a-latm", "audio/x-m4a", "audio/flac", "audio/x-flac",
                      "audio/wav", "audio/x-wav", std::to_string(minDurationMs)},
        .sortOrder = "title COLLATE NOCASE ASC",
    };
    if (excludeRecordingFolders && Device::Get().info.platformLevel >= kFirstLevelWithRelativePaths) {
        // In SQL, NOT LIKE on a null path gives null, which would drop the row, so rows without a
        // path are let through explicitly.
        query.selection +=
            " AND (relative_path IS NULL OR"
            " (relative_path NOT LIKE ? AND relative_path NOT LIKE ? AND relative_path NOT LIKE ?))";
        query.arguments.insert(query.arguments.end(), {"%Recordings%", "%Call%", "%WhatsApp%Audio%"});
    }
    std::optional<MediaCursor> rows = MediaStore::Get().Query(query);
    return rows ? std::optional(TrackCursor(std::move(*rows))) : std::nullopt;
}

void LocalMusicLibrary::RequestPermissionsAndScan() { Restart(scanning, Co_RequestAndScan()); }

Routine LocalMusicLibrary::Co_RequestAndScan() {
    const char* permission = MediaStore::ReadPermission();
    Device& device = Device::Get();
    if (!device.HasPermission(permission)) {
        if (Log) Log::Info("[LocalMusicLibrary] Requesting permission: {}", permission);
        device.RequestPermission(permission);
        for (float waited = 0; !device.HasPermission(permission) && waited < kPermissionTimeout;) {
            waited += Time::RealDelta();
            co_await NextFrame();
        }
    } else {
        // A frame passes even with the permission at hand, so Tracks keeps its old content for the
        // caller, as MusicUI::OnTogglePlayer reads it right after asking for a scan.
        co_await NextFrame();
    }
    // Songs come and go while the game runs. A reading that is under way is as fresh as any.
    if (MediaStore& store = MediaStore::Get(); !store.IsIndexing()) store.Refresh();
    co_await Until([] { return !MediaStore::Get().IsIndexing(); });
    co_await Co_ScanIncremental(kRowsPerFrame);
    // Raised after a failed query or an empty result too, so listeners must look at Tracks.
    ScanFinished.Raise();
}

Routine LocalMusicLibrary::Co_ScanIncremental(int yieldEvery) {
    Tracks.clear();
    std::optional<TrackCursor> cursor = QueryTracks();
    if (!cursor) co_return;
    for (int batch = 0; cursor->MoveToNext();) {
        Tracks.push_back(cursor->Read());
        // With 50 rows a batch, 120 tracks arrive as 50, 50 and 20 over three frames, and readers
        // in between see a partial list.
        if (++batch < yieldEvery) continue;
        batch = 0;
        co_await NextFrame();
    }
    if (Log) Log::Info("[LocalMusicLibrary] Tracks: {}", Tracks.size());
}

void LocalMusicLibrary::Scan() {
    // A routine still running would go on appending to the same list. Once stopped it does not
    // raise ScanFinished, and neither does this method.
    scanning.Stop();
    Tracks.clear();
    std::optional<TrackCursor> cursor = QueryTracks();
    if (!cursor) {
        if (Log) Log::Warning("[LocalMusicLibrary] Cursor is null.");
        return;
    }
    while (cursor->MoveToNext()) Tracks.push_back(cursor->Read());
    if (Log) Log::Info("[LocalMusicLibrary] Found {} tracks (min {}ms).", Tracks.size(), minDurationMs);
}

bool LazyLocalMusicLibrary::OpenCursor() {
    // The new cursor stands before its first row, so MoveFirst or MoveNext must come before
    // ReadCurrent.
    cursor = QueryTracks();
    if (!cursor && Log) Log::Warning("[LazyLibrary] Cursor null");
    return cursor.has_value();
}

std::optional<TrackInfo> LazyLocalMusicLibrary::ReadCurrent() const {
    return cursor && cursor->IsOnRow() ? std::optional(cursor->Read()) : std::nullopt;
}

}  // namespace busline
