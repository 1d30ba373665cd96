#include "platform/backend/local/SchemaMigrations.h"

#include <fmt/format.h>

#include "platform/backend/local/SqliteDatabase.h"

namespace platform::backend {
namespace {

int64_t Single(SqliteDatabase& db, std::string_view sql) {
    auto& query = db.Prepare(sql);
    query.Step();
    int64_t value = query.Int(0);
    query.Reset();
    return value;
}

}  // namespace

int SchemaMigrations::Version(SqliteDatabase& db) { return static_cast<int>(Single(db, "PRAGMA user_version")); }

void SchemaMigrations::CheckVersion(SqliteDatabase& db, int version) const {
    if (version > latest() || version < 0) {
        throw SchemaProblem(fmt::format(
            "written by a newer version of the game (schema {}, this build reads up to {}); use that version or "
            "another data folder",
            version, latest()));
    }
    if (version == 0 && Single(db, "SELECT count(*) FROM sqlite_master") > 0) {
        throw SchemaProblem("not a backend database (it holds other tables)");
    }
}

void SchemaMigrations::Check(SqliteDatabase& db) const {
    int version = Version(db);
    CheckVersion(db, version);
    if (version == 0) throw SchemaProblem("empty, not a backend database");
    if (version < latest()) {
        throw SchemaProblem(fmt::format(
            "written by an older version of the game (schema {}, this build reads {}); start the game once on this "
            "data folder to upgrade it",
            version, latest()));
    }
}

int SchemaMigrations::Upgrade(SqliteDatabase& db) const {
    if (Version(db) == latest()) return latest();
    // The version is read again under the write lock: another process may have upgraded meanwhile.
    db.Exec("BEGIN IMMEDIATE");
    try {
        int version = Version(db);
        CheckVersion(db, version);
        for (int step = version; step < latest(); ++step) db.Exec(steps_[static_cast<size_t>(step)]);
        db.Exec(fmt::format("PRAGMA user_version = {}", latest()));
        db.Exec("COMMIT");
        return version;
    } catch (...) {
        db.ResetAll();
        try {
            db.Exec("ROLLBACK");
        } catch (const SqliteError&) {
            // Already rolled back by SQLite itself.
        }
        throw;
    }
}

}  // namespace platform::backend
