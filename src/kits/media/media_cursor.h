#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace busline {

using MediaDatabase = std::shared_ptr<sqlite3>;
using MediaValue = std::optional<std::string>;

/// The rows that a statement gives, fetched as they are reached. It begins before the first. Failures throw.
class MediaCursor {
public:
    /// `arguments` stand for the statement's question marks, in order.
    MediaCursor(MediaDatabase database, const std::string& sql, std::span<const MediaValue> arguments = {});

    int GetColumnIndexOrThrow(std::string_view name) const;

    /// Each gives false, and leaves the cursor just past that end, when there is no such row.
    bool MoveToFirst() { return MoveTo(0); }
    bool MoveToNext() { return MoveTo(position + 1); }
    bool MoveToPrevious() { return MoveTo(position - 1); }
    bool IsOnRow() const { return position >= 0 && position < std::ssize(rows); }

    const MediaValue& GetString(int column) const { return rows.at(position).at(column); }
    /// 0 for a value that is missing or no number.
    int64_t GetLong(int column) const;

private:
    bool MoveTo(int row);
    void FetchRow();

    MediaDatabase database;
    std::shared_ptr<sqlite3_stmt> statement;
    std::vector<std::vector<MediaValue>> rows;
    bool hasAllRows = false;
    int position = -1;
};

}  // namespace busline
