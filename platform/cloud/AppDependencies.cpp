#include "platform/cloud/AppDependencies.h"

#include <stdexcept>

#include "engine/core/tasks/MainThread.h"
#include "platform/EngineService.h"

namespace platform::cloud {

std::string_view ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

struct AppDependencies::State {
    DependencyStatus status = DependencyStatus::Available;
    std::optional<std::string> failure;
};

AppDependencies::AppDependencies() : state_(std::make_shared<State>()) {}
AppDependencies::~AppDependencies() = default;

AppDependencies& AppDependencies::Instance() { return EngineService<AppDependencies>::CurrentOrInstall(); }

engine::Task<DependencyStatus> AppDependencies::CheckAndFixDependenciesAsync() {
    engine::TaskCompletionSource<DependencyStatus> done;
    engine::MainThread::Post([status = state_->status, failure = state_->failure, done] {
        if (failure) {
            done.TrySetException(std::make_exception_ptr(std::runtime_error(*failure)));
        } else {
            done.TrySetResult(status);
        }
    });
    return done.GetTask();
}

void AppDependencies::SetStatus(DependencyStatus status) {
    state_->status = status;
    state_->failure.reset();
}

void AppDependencies::FailWith(std::string message) { state_->failure = std::move(message); }

}  // namespace platform::cloud
