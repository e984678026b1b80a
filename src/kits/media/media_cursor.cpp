/*
 * Runs an SQL statement and hands out its rows as text. The constructor prepares and binds, and
 * MoveTo calls FetchRow just as far as the wanted row. Rows stay in memory, so moving back does
 * not run the statement again.
 */
#include "kits/media/media_cursor.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/core/math.h"

namespace busline {

MediaCursor::MediaCursor(MediaDatabase database, const std::string& sql, std::span<const MediaValue> arguments)
    : database(std::move(database)) {
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(this->database.get(), sql.c_str(), -1, &prepared, nullptr);
    // Owned before the result is checked, so a throw below still finalizes it.
    statement.reset(prepared, sqlite3_finalize);
    // SQLite numbers parameters from 1. A null pointer binds NULL, and SQLITE_TRANSIENT makes
    // SQLite copy the text.
    for (int i = 0; result == SQLITE_OK && i < std::ssize(arguments); ++i) {
        result =
            sqlite3_bind_text(prepared, i + 1, arguments[i] ? arguments[i]->c_str() : nullptr, -1, SQLITE_TRANSIENT);
    }
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(this->database.get()));
}

int MediaCursor::GetColumnIndexOrThrow(std::string_view name) const {
    for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
        if (name == sqlite3_column_name(statement.get(), column)) return column;
    }
    throw std::runtime_error(fmt::format("column '{}' does not exist", name));
}

int64_t MediaCursor::GetLong(int column) const {
    return std::strtoll(GetString(column).value_or("").c_str(), nullptr, 10);
}

bool MediaCursor::MoveTo(int row) {
    while (!hasAllRows && row >= std::ssize(rows)) FetchRow();
    // With three rows, asking for row 7 leaves the position at 3, from which MoveToPrevious
    // reaches the last row, 2.
    position = Clamp(row, -1, static_cast<int>(rows.size()));
    return IsOnRow();
}

void MediaCursor::FetchRow() {
    const int result = sqlite3_step(statement.get());
    // Set before the throw too, so a failed statement is not stepped again, which could restart
    // it.
    hasAllRows = result != SQLITE_ROW;
    if (result == SQLITE_DONE) return;
    if (result != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(database.get()));

    std::vector<MediaValue>& row = rows.emplace_back(sqlite3_column_count(statement.get()));
    for (int column = 0; column < std::ssize(row); ++column) {
        if (const auto* text = sqlite3_column_text(statement.get(), column))
            row[column] = reinterpret_cast<const char*>(text);
    }
}

}  // namespace busline
