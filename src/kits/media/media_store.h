#pragma once

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/operation.h"
#include "kits/media/media_cursor.h"

namespace busline {

/// The pieces of a SELECT. All but `arguments` are SQL, so nothing from outside belongs in them.
struct MediaQuery {
    std::vector<std::string> projection;
    std::string selection;
    std::vector<MediaValue> arguments;
    std::string sortOrder;
};

/// The phone's media store: a table of the audio files in the music folder and below it. Its columns are
/// `_id`, `title` (the file's name when it has no tag), `artist`, `duration`, `mime_type`, `is_music` and
/// `relative_path`.
class MediaStore : public System {
public:
    static MediaStore& Get() { return Engine::Get<MediaStore>(); }

    /// The one that this platform level asks for.
    static const char* ReadPermission();
    static std::string ContentUri(int64_t id);

    /// Builds the table anew, off the main thread. Files that cannot be read are passed over. Until the new table
    /// stands, queries read the last one.
    void Index(std::filesystem::path musicFolder);
    /// Names the folder without reading it yet.
    void SetFolder(std::filesystem::path musicFolder) { folder = std::move(musicFolder); }
    /// Reads the folder again, as it is now.
    void Refresh() { Index(folder); }
    bool IsIndexing() const { return indexing && !indexing->IsDone(); }
    const std::filesystem::path& Folder() const { return folder; }

    /// Nothing before the table stands, or without the permission.
    std::optional<MediaCursor> Query(const MediaQuery& query) const;
    /// Throws for an address that the table does not hold.
    std::filesystem::path FileOf(std::string_view contentUri) const;

private:
    MediaDatabase Table() const { return indexing && indexing->IsDone() ? indexing->Result() : previous; }

    std::filesystem::path folder;
    std::optional<Operation<MediaDatabase>> indexing;
    MediaDatabase previous;
};

}  // namespace busline
