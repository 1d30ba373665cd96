#pragma once
// A database schema as a list of steps: step i takes a file from schema version i to
// i + 1 (version 0 is a new, empty file), and the version is kept in PRAGMA user_version.
// An upgrade applies every missing step in order inside one transaction, so a file is
// either at its old version or at the latest, never in between.
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::backend {

class SqliteDatabase;

// Why a file cannot take the schema; the message names no file (the caller adds it).
class SchemaProblem : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SchemaMigrations {
public:
    explicit SchemaMigrations(std::span<const std::string_view> steps) : steps_(steps) {}

    int latest() const { return static_cast<int>(steps_.size()); }
    static int Version(SqliteDatabase& db);

    // Brings the file to the latest version and returns the version it had. Throws
    // SchemaProblem for a file of a newer version or, at version 0, one holding other
    // tables; SqliteError when a step fails. Nothing is changed on a throw.
    int Upgrade(SqliteDatabase& db) const;
    // Throws SchemaProblem unless the file is at the latest version (for read-only use).
    void Check(SqliteDatabase& db) const;

private:
    void CheckVersion(SqliteDatabase& db, int version) const;

    std::span<const std::string_view> steps_;
};

}  // namespace platform::backend
