#pragma once
// The realtime database: a JSON tree read by path ("API_URL/Aiko"), one-time value reads only.
// The local stand-in's tree is cloud/database.json in the content folder, where the same file in
// the data folder overrides it (merged: objects member by member, anything else replaced). Files
// are read at each read, so a host that writes the data folder's file before starting sees it.
// A read completes on the main thread on a later frame; tests can fail or cancel reads and hold
// them to complete them in an order of their choosing.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/tasks/Task.h"

namespace platform::cloud {

class DatabaseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a read found at a path.
struct DataSnapshot {
    std::string Key;    // the last part of the path
    bool Exists = false;
    std::string Value;  // a text node as it is; any other node as its JSON text; empty when absent
};

struct RealtimeDatabaseOptions {
    std::filesystem::path serverFile{};    // default: cloud/database.json in the content folder
    std::filesystem::path overrideFile{};  // default: cloud/database.json in the data folder
};

class RealtimeDatabase;
struct DatabaseState;

class DatabaseReference {
public:
    // The node below this one; a name holding "/" (or an empty one) names no node, and its reads
    // find nothing.
    DatabaseReference Child(const std::string& name) const;
    const std::string& Path() const { return path_; }
    // The node's value once. Faults with DatabaseException (a refused or failed read) or ends
    // cancelled, as a real read can.
    engine::Task<DataSnapshot> GetValueAsync() const;

private:
    friend class RealtimeDatabase;
    DatabaseReference(std::shared_ptr<DatabaseState> state, std::string path, bool valid)
        : state_(std::move(state)), path_(std::move(path)), valid_(valid) {}
    std::shared_ptr<DatabaseState> state_;
    std::string path_;
    bool valid_ = true;
};

class RealtimeDatabase {
public:
    explicit RealtimeDatabase(RealtimeDatabaseOptions options = {});
    ~RealtimeDatabase();
    RealtimeDatabase(const RealtimeDatabase&) = delete;
    RealtimeDatabase& operator=(const RealtimeDatabase&) = delete;

    // The service of the running engine (the default instance), made on first use.
    static RealtimeDatabase& Instance();
    static RealtimeDatabase& Install(RealtimeDatabaseOptions options);

    DatabaseReference RootReference() const;
    DatabaseReference GetReference(const std::string& path) const;

    // Tests: the next count reads fail (cancel).
    void FailNextRead(int count = 1);
    void CancelNextRead(int count = 1);
    // Tests: while held, reads wait until released; ReleaseRead completes the oldest held read of
    // the path (false when none waits), ReleaseAll every one in the order they were made.
    void HoldReads(bool hold);
    bool ReleaseRead(const std::string& path);
    void ReleaseAll();
    int HeldReads() const;

private:
    std::shared_ptr<DatabaseState> state_;
};

}  // namespace platform::cloud
