/*
 * Scans a folder of audio files into an in-memory SQLite table in the background and answers
 * queries from it. `Index` hands the scan a copy of the folder and the ids of the current table;
 * the `Indexer` then walks the folder and inserts a row for a file as it reaches it. Reads go
 * through `Table()`, which switches to the new table once the operation is done.
 */
#include "kits/media/media_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <map>
#include <set>

#include "engine/core/background.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "kits/media/audio_file.h"

namespace busline {
namespace {

namespace fs = std::filesystem;

// `ContentUri` appends the id to this and `FileOf` strips it off again, so the slash at the end is
// part of the format.
constexpr std::string_view kAudioTableUri = "content://media/external/audio/media/";
constexpr int kLastLevelWithStoragePermission = 32;

// For statements that return no rows: SQLite completes a CREATE or a plain INSERT in one step, so
// a single `MoveToNext` carries it out.
void Execute(const MediaDatabase& database, const std::string& sql, std::span<const MediaValue> arguments = {}) {
    MediaCursor(database, sql, arguments).MoveToNext();
}

/// The number of each file in a table, by its real path.
using KnownIds = std::map<std::string, int64_t>;

// Before the first scan there is no table and the map is empty, which starts the numbering at 1.
// The paths are the canonical ones that `Insert` wrote, so they can be compared with those of the
// next walk.
KnownIds IdsOf(const MediaDatabase& table) {
    KnownIds ids;
    if (!table) return ids;
    for (MediaCursor rows(table, "SELECT _id, _data FROM audio"); rows.MoveToNext();) {
        if (const MediaValue& path = rows.GetString(1)) ids.emplace(*path, rows.GetLong(0));
    }
    return ids;
}

/// Walks a folder into a new table. A file keeps the number that it had in the last one, so that the address of a
/// track that was listed before still names the same file; a new file gets a number that was never used.
class Indexer {
public:
    Indexer(fs::path root, std::stop_token stop, KnownIds known)
        : root(std::move(root)), stop(std::move(stop)), known(std::move(known)) {
        // Known ids 2 and 7 make the next new one 8. `this->` is needed, because the parameter of
        // the same name has just been moved from.
        for (const auto& [path, id] : this->known) nextId = std::max(nextId, id + 1);
    }

    MediaDatabase Run() {
        sqlite3* opened = nullptr;
        sqlite3_open(":memory:", &opened);
        // The database lives in memory, so it is gone once its last owner closes it.
        // `sqlite3_close_v2` puts the closing off while a statement is still open on it.
        database.reset(opened, sqlite3_close_v2);
        Execute(
            database,
            "CREATE TABLE audio (_id INTEGER PRIMARY KEY, title TEXT, artist TEXT, duration INTEGER, mime_type TEXT,"
            " is_music INTEGER DEFAULT 1, relative_path TEXT, _data TEXT)");
        // With it the first row of a query by title comes at once, where a sort would stall a frame.
        Execute(database, "CREATE INDEX by_title ON audio (title COLLATE NOCASE)");
        Walk(root);
        return database;
    }

private:
    // Goes by the name alone and ignores case, so `Song.MP3` passes; the file is first opened in
    // `Insert`.
    static bool IsNamedLikeAudio(const fs::path& file) {
        const std::string ending = ToLower(file.extension().string());
        return ending == ".mp3" || ending == ".m4a" || ending == ".flac" || ending == ".wav";
    }

    void Walk(const fs::path& path) {
        // Links are followed, but nothing is visited twice, so a loop of them ends.
        std::error_code error;
        // A path that does not exist, such as a dangling link, sets `error` and is skipped. Since
        // `visited` holds canonical paths, a file that can be reached by two routes gets one row,
        // under the route walked first.
        const fs::path real = fs::canonical(path, error);
        if (error || stop.stop_requested() || !visited.insert(real).second) return;

        if (fs::is_directory(real, error)) {
            // A directory iterator has no fixed order. Sorting makes the numbers of new files, and
            // the route that wins among several links, the same for the same folder.
            std::set<fs::path> entries;
            // Iterates `path` and not `real`, so that files behind a link keep their place below
            // `root` for `relative_path`. An error ends the loop but keeps the entries read so
            // far.
            for (fs::directory_iterator entry(path, error); !error && entry != fs::end(entry); entry.increment(error)) {
                entries.insert(entry->path());
            }
            for (const fs::path& entry : entries) Walk(entry);
        } else if (IsNamedLikeAudio(path)) {
            try {
                Insert(path, real);
            } catch (const std::exception& failure) {
                Log::Info("[MediaStore] Passed over {}: {}", path.string(), failure.what());
            }
        }
    }

    // `path` is the route taken and gives the title and the relative path; `real` is what is read,
    // looked up in `known` and stored.
    void Insert(const fs::path& path, const fs::path& real) {
        const AudioFile file(real);
        MediaValue title = file.Tag("title");
        // A file with neither a title tag nor a usable name keeps a null title.
        if (!title && !IsBlank(path.stem().string())) title = RepairUtf8(path.stem().string());
        const std::optional<int64_t> duration = file.DurationMs();
        const auto knownId = known.find(real.string());
        const int64_t id = knownId != known.end() ? knownId->second : nextId++;
        // The order must match the column list below. Numbers go in as digits, which the INTEGER
        // columns convert. With the root `/music`, `/music/rock/a.mp3` gets the relative path
        // `rock/`, and a file in the root itself gets `./`.
        const MediaValue row[] = {std::to_string(id), title,
                                  file.Tag("artist"), duration ? MediaValue(std::to_string(*duration)) : std::nullopt,
                                  file.MimeType(),    path.parent_path().lexically_relative(root).string() + "/",
                                  real.string()};
        Execute(database,
                "INSERT INTO audio (_id, title, artist, duration, mime_type, relative_path, _data)"
                " VALUES (?,?,?,?,?,?,?)",
                row);
    }

    fs::path root;
    std::stop_token stop;
    MediaDatabase database;
    std::set<fs::path> visited;
    KnownIds known;
    int64_t nextId = 1;
};

}  // namespace

const char* MediaStore::ReadPermission() {
    return Device::Get().info.platformLevel > kLastLevelWithStoragePermission
               ? "android.permission.READ_MEDIA_AUDIO"
               : "android.permission.READ_EXTERNAL_STORAGE";
}

std::string MediaStore::ContentUri(int64_t id) { return fmt::format("{}{}", kAudioTableUri, id); }

void MediaStore::Index(fs::path musicFolder) {
    folder = std::move(musicFolder);
    // Must come before `indexing` is replaced, since `Table()` reads it. If the last scan is still
    // running, this keeps the older table.
    previous = Table();
    indexing = Background::Run([root = folder, known = IdsOf(previous)](std::stop_token stop) {
        return Indexer(root, std::move(stop), known).Run();
    });
}

std::optional<MediaCursor> MediaStore::Query(const MediaQuery& query) const {
    if (!Table() || !Device::Get().HasPermission(ReadPermission())) return std::nullopt;
    // WHERE and ORDER BY are written in any case, so the projection, selection and sort order must
    // not be empty.
    const std::string sql = fmt::format("SELECT {} FROM audio WHERE {} ORDER BY {}", fmt::join(query.projection, ", "),
                                        query.selection, query.sortOrder);
    return MediaCursor(Table(), sql, query.arguments);
}

fs::path MediaStore::FileOf(std::string_view contentUri) const {
    if (Table() && contentUri.starts_with(kAudioTableUri)) {
        const MediaValue id[] = {std::string(contentUri.substr(kAudioTableUri.size()))};
        // The id is compared with an INTEGER column, so the text `7` matches 7, while a text that
        // is no number matches no row and ends in the throw.
        MediaCursor cursor(Table(), "SELECT _data FROM audio WHERE _id = ?", id);
        if (cursor.MoveToFirst()) return *cursor.GetString(0);
    }
    throw std::runtime_error(fmt::format("No track has the address {}", contentUri));
}

}  // namespace busline
