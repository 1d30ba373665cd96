#include "platform/backend/local/SqliteDatabase.h"

#include <sqlite3.h>

namespace platform::backend {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& path, bool readOnly) : path_(path) {
    int access = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(path.c_str(), &db_, access | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(rc, message);
    }
    sqlite3_extended_result_codes(db_, 1);
}

SqliteDatabase::~SqliteDatabase() {
    statements_.clear();
    sqlite3_close(db_);
}

void SqliteDatabase::Fail(int code, std::string_view what) const {
    std::string message(what);
    message += ": ";
    message += sqlite3_errmsg(db_);
    throw SqliteError(code, message);
}

void SqliteDatabase::Exec(std::string_view sql) {
    std::string text(sql);
    char* error = nullptr;
    int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw SqliteError(rc, message);
    }
}

SqliteStatement& SqliteDatabase::Prepare(std::string_view sql) {
    auto it = statements_.find(std::string(sql));
    if (it == statements_.end()) {
        it = statements_.emplace(std::string(sql), std::make_unique<SqliteStatement>(*this, sql)).first;
    }
    it->second->Reset();
    return *it->second;
}

void SqliteDatabase::ResetAll() {
    for (auto& [sql, statement] : statements_) statement->Reset();
}

int64_t SqliteDatabase::LastInsertRowId() const { return sqlite3_last_insert_rowid(db_); }
int SqliteDatabase::Changes() const { return sqlite3_changes(db_); }

}  // namespace platform::backend
