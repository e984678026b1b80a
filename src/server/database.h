#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace busline::server {

/// One run of a prepared statement.
class Rows {
public:
    Rows(Rows&&) = default;

    /// Moves to the next row; false after the last.
    bool Next();
    int64_t Number(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    struct Rewind {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Rows(sqlite3_stmt* statement) : statement(statement) {}
    void Bind(int place, int64_t number);
    void Bind(int place, const std::string& text);

    std::unique_ptr<sqlite3_stmt, Rewind> statement;
};

/// SQL that is fixed when the server is compiled, so that no request can have a hand in it.
struct Sql {
    consteval Sql(const char* text) : text(text) {}

    const char* text;
};

/// A SQLite file, for one thread at a time. Every failure throws `std::runtime_error`.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    template <class... Values>
    Rows Query(Sql sql, const Values&... values) {
        Rows rows(Prepared(sql));
        [[maybe_unused]] int place = 0;
        (rows.Bind(++place, values), ...);
        return rows;
    }

    /// Runs the statement to its end, which outside a transaction commits it.
    template <class... Values>
    void Execute(Sql sql, const Values&... values) {
        for (Rows rows = Query(sql, values...); rows.Next();) continue;
    }

    int64_t LastInsertedId() const;
    /// False also when SQLite has rolled a failed transaction back by itself.
    bool IsInTransaction() const;

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(Sql sql);

    std::unique_ptr<sqlite3, Close> connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements;
};

}  // namespace busline::server
