#pragma once
// An operation of the content system (initialise, download size, dependency download, load),
// stepped once per frame by the content system: it never completes inside the call that starts it.
// Awaitable from tasks (co_await op->Task()) and routines (co_await op->Task(), or a WaitUntil on
// IsDone). A handle is kept until Release; a released operation reads as not valid.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/scene/Object.h"
#include "engine/core/tasks/Task.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

class ContentOperation {
public:
    explicit ContentOperation(std::string debugName) : debugName_(std::move(debugName)) {}

    bool IsDone() const { return status_ != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const { return status_; }
    float PercentComplete() const { return IsDone() ? 1.f : percent_; }
    // Why it failed; empty otherwise.
    const std::string& OperationException() const { return error_; }
    // What the operation does, e.g. "DownloadDependencies(bg_forest) Dependencies [book1_backgrounds_a13f5c88.ab]".
    const std::string& DebugName() const { return debugName_; }
    bool IsValid() const { return !released_; }
    void Release() { released_ = true; }

    // Completes when the operation is done, whatever its status.
    engine::Task<> Task() const { return done_.GetTask(); }

    // Results: the download size in bytes, or the loaded asset.
    std::int64_t downloadSize = 0;
    std::shared_ptr<Object> asset;
    template <class T>
    std::shared_ptr<T> Result() const {
        return std::dynamic_pointer_cast<T>(asset);
    }

    // The content system's side.
    void SetPercent(float p) { percent_ = p < 0 ? 0 : (p > 1 ? 1 : p); }
    void Succeed() { Finish(AsyncOperationStatus::Succeeded, {}); }
    void Fail(std::string error) { Finish(AsyncOperationStatus::Failed, std::move(error)); }
    // Called once per frame until the operation is done.
    std::function<void(ContentOperation&)> step;

private:
    void Finish(AsyncOperationStatus status, std::string error) {
        if (IsDone()) return;
        status_ = status;
        error_ = std::move(error);
        done_.TrySetResult();
    }

    std::string debugName_;
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    float percent_ = 0;
    std::string error_;
    bool released_ = false;
    TaskCompletionSource<> done_;
};

using ContentHandle = std::shared_ptr<ContentOperation>;

}  // namespace engine
