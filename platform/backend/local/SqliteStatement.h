#pragma once
// One prepared SQLite statement: bind by 1-based index, step, read columns.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace platform::backend {

class SqliteDatabase;

class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& Bind(int index, std::string_view value);
    SqliteStatement& Bind(int index, const std::string& value) { return Bind(index, std::string_view(value)); }
    SqliteStatement& Bind(int index, const char* value) { return Bind(index, std::string_view(value)); }
    SqliteStatement& Bind(int index, const std::optional<std::string>& value);
    SqliteStatement& BindNull(int index);

    // Advances to the next row; false when done. Throws SqliteError.
    bool Step();
    // Steps a statement that returns no rows.
    void Run();
    void Reset();

    bool IsNull(int column) const;
    int64_t Int(int column) const;
    std::string Text(int column) const;
    std::optional<std::string> OptionalText(int column) const;
    std::optional<int64_t> OptionalInt(int column) const;

private:
    SqliteDatabase& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace platform::backend
