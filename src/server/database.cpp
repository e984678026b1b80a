/*
 * Wraps SQLite so that each SQL literal is compiled once, then bound, stepped and rewound for
 * every run. The results of opening, preparing, binding and stepping go through Check, which turns
 * failures into exceptions.
 */
#include "server/database.h"

#include <sqlite3.h>

namespace busline::server {
namespace {

void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(connection));
    }
}

void Check(sqlite3_stmt* statement, int result) { Check(sqlite3_db_handle(statement), result); }

}  // namespace

bool Rows::Next() {
    const int result = sqlite3_step(statement.get());
    Check(statement.get(), result);
    return result == SQLITE_ROW;
}

int64_t Rows::Number(int column) const { return sqlite3_column_int64(statement.get(), column); }

std::string Rows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    // The count is asked for after the text, as fetching may convert the value. NULL reads as an
    // empty string.
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : "";
}

void Rows::Bind(int place, int64_t number) {
    Check(statement.get(), sqlite3_bind_int64(statement.get(), place, number));
}

void Rows::Bind(int place, const std::string& text) {
    Check(statement.get(),
          sqlite3_bind_text64(statement.get(), place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

// The statement stays compiled for the next Query, so two Rows of the same literal must not be
// alive together.
void Rows::Rewind::operator()(sqlite3_stmt* statement) const { sqlite3_reset(statement); }

Database::Database(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // Owned before the check, because SQLite usually hands out a connection even when opening
    // fails, and that one must be closed too.
    connection.reset(opened);
    Check(opened, result);
}

int64_t Database::LastInsertedId() const { return sqlite3_last_insert_rowid(connection.get()); }

bool Database::IsInTransaction() const { return sqlite3_get_autocommit(connection.get()) == 0; }

sqlite3_stmt* Database::Prepared(Sql sql) {
    // The key is the literal's address, not its characters. A failed prepare leaves a null entry,
    // which the next call tries again.
    auto& statement = statements[sql.text];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        Check(connection.get(), sqlite3_prepare_v2(connection.get(), sql.text, -1, &prepared, nullptr));
        statement.reset(prepared);
    }
    return statement.get();
}

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

}  // namespace busline::server
