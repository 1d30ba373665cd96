#pragma once
// The check that the app's cloud services can run on this device.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/tasks/Task.h"

namespace platform::cloud {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view ToString(DependencyStatus status);

class AppDependencies {
public:
    AppDependencies();
    ~AppDependencies();
    AppDependencies(const AppDependencies&) = delete;
    AppDependencies& operator=(const AppDependencies&) = delete;

    static AppDependencies& Instance();

    // The status on a later frame; the task faults with the configured error, if any.
    engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();

    // Settings for tests.
    void SetStatus(DependencyStatus status);
    void FailWith(std::string message);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace platform::cloud
