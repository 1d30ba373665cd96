#pragma once
// A SQLite connection with a cache of prepared statements.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/backend/local/SqliteStatement.h"

struct sqlite3;

namespace platform::backend {

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

class SqliteDatabase {
public:
    // Opens the database file, creating it when missing, or with readOnly an existing file
    // for reading only. Throws SqliteError.
    explicit SqliteDatabase(const std::filesystem::path& path, bool readOnly = false);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs one or more statements without results.
    void Exec(std::string_view sql);
    // A prepared statement kept for the life of the connection, reset and ready to bind.
    SqliteStatement& Prepare(std::string_view sql);

    // Resets every cached statement, ending their reads (before a commit).
    void ResetAll();

    int64_t LastInsertRowId() const;
    int Changes() const;
    sqlite3* handle() const { return db_; }
    const std::filesystem::path& path() const { return path_; }

    [[noreturn]] void Fail(int code, std::string_view what) const;

private:
    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> statements_;
};

}  // namespace platform::backend
