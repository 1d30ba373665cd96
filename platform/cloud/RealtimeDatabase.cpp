#include "platform/cloud/RealtimeDatabase.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/tasks/MainThread.h"
#include "engine/json/JsonParse.h"
#include "platform/EngineService.h"

namespace platform::cloud {

struct DatabaseState {
    RealtimeDatabaseOptions options;
    int failNext = 0;
    int cancelNext = 0;
    bool hold = false;
    struct Held {
        std::string path;
        std::function<void()> complete;
    };
    std::deque<Held> held;

    // The tree from the files; a file that is missing counts as empty, one that does not read
    // as a JSON object fails the read.
    nlohmann::json Tree() const {
        nlohmann::json tree = nlohmann::json::object();
        for (const auto* file : {&options.serverFile, &options.overrideFile}) {
            std::ifstream in(*file, std::ios::binary);
            if (!in) continue;
            std::ostringstream text;
            text << in.rdbuf();
            std::string reason;
            auto json = engine::TryParseJson(text.str(), &reason);
            if (json.is_discarded() || !json.is_object())
                throw DatabaseException("Database file " + file->string() + " is not a JSON object" +
                                        (reason.empty() ? "" : " (" + reason + ")"));
            tree.merge_patch(json);
        }
        return tree;
    }

    DataSnapshot Read(const std::string& path, bool valid) const {
        DataSnapshot snapshot;
        const auto slash = path.rfind('/');
        snapshot.Key = slash == std::string::npos ? path : path.substr(slash + 1);
        if (!valid) return snapshot;
        const nlohmann::json tree = Tree();
        const nlohmann::json* node = &tree;
        std::istringstream parts(path);
        std::string part;
        while (std::getline(parts, part, '/')) {
            if (part.empty()) continue;
            if (!node->is_object()) return snapshot;
            auto it = node->find(part);
            if (it == node->end()) return snapshot;
            node = &*it;
        }
        if (node->is_null()) return snapshot;
        snapshot.Exists = true;
        snapshot.Value = node->is_string() ? node->get<std::string>() : node->dump();
        return snapshot;
    }
};

DatabaseReference DatabaseReference::Child(const std::string& name) const {
    const bool valid = valid_ && !name.empty() && name.find('/') == std::string::npos;
    return DatabaseReference(state_, path_.empty() ? name : path_ + "/" + name, valid);
}

engine::Task<DataSnapshot> DatabaseReference::GetValueAsync() const {
    engine::TaskCompletionSource<DataSnapshot> done;
    auto state = state_;
    auto complete = [weak = std::weak_ptr<DatabaseState>(state), path = path_, valid = valid_, done] {
        auto state = weak.lock();
        if (!state) {
            done.TrySetCanceled();
            return;
        }
        if (state->cancelNext > 0) {
            --state->cancelNext;
            done.TrySetCanceled();
            return;
        }
        if (state->failNext > 0) {
            --state->failNext;
            done.TrySetException(std::make_exception_ptr(DatabaseException("Permission denied: " + path)));
            return;
        }
        if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
            done.TrySetException(std::make_exception_ptr(DatabaseException("The network is unreachable")));
            return;
        }
        try {
            done.TrySetResult(state->Read(path, valid));
        } catch (const DatabaseException&) {
            done.TrySetException(std::current_exception());
        }
    };
    if (state->hold) state->held.push_back({path_, std::move(complete)});
    else engine::MainThread::Post(std::move(complete));
    return done.GetTask();
}

RealtimeDatabase::RealtimeDatabase(RealtimeDatabaseOptions options) : state_(std::make_shared<DatabaseState>()) {
    if (options.serverFile.empty())
        options.serverFile = std::filesystem::path(engine::Application::contentPath()) / "cloud" / "database.json";
    if (options.overrideFile.empty())
        options.overrideFile = std::filesystem::path(engine::Application::persistentDataPath()) / "cloud" / "database.json";
    state_->options = std::move(options);
}
RealtimeDatabase::~RealtimeDatabase() = default;

RealtimeDatabase& RealtimeDatabase::Instance() {
    return EngineService<RealtimeDatabase>::CurrentOrInstall(RealtimeDatabaseOptions{});
}
RealtimeDatabase& RealtimeDatabase::Install(RealtimeDatabaseOptions options) {
    return EngineService<RealtimeDatabase>::Install(std::make_shared<RealtimeDatabase>(std::move(options)));
}

DatabaseReference RealtimeDatabase::RootReference() const { return DatabaseReference(state_, "", true); }
DatabaseReference RealtimeDatabase::GetReference(const std::string& path) const {
    DatabaseReference ref = RootReference();
    std::istringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (!part.empty()) ref = ref.Child(part);
    return ref;
}

void RealtimeDatabase::FailNextRead(int count) { state_->failNext = std::max(0, count); }
void RealtimeDatabase::CancelNextRead(int count) { state_->cancelNext = std::max(0, count); }
void RealtimeDatabase::HoldReads(bool hold) { state_->hold = hold; }
int RealtimeDatabase::HeldReads() const { return static_cast<int>(state_->held.size()); }

bool RealtimeDatabase::ReleaseRead(const std::string& path) {
    auto& held = state_->held;
    auto it = std::find_if(held.begin(), held.end(), [&](const auto& h) { return h.path == path; });
    if (it == held.end()) return false;
    auto complete = std::move(it->complete);
    held.erase(it);
    engine::MainThread::Post(std::move(complete));
    return true;
}

void RealtimeDatabase::ReleaseAll() {
    while (!state_->held.empty()) {
        engine::MainThread::Post(std::move(state_->held.front().complete));
        state_->held.pop_front();
    }
}

}  // namespace platform::cloud
