#include "platform/cloud/CrashReporting.h"

#include "platform/EngineService.h"

namespace platform::cloud {

CrashReporting::~CrashReporting() = default;

CrashReporting& CrashReporting::Instance() { return EngineService<CrashReporting>::CurrentOrInstall(); }

void CrashReporting::Log(std::string message) {
    records_.push_back({CrashRecord::Kind::Log, std::move(message), false});
}

void CrashReporting::LogException(std::string message, bool uncaught) {
    records_.push_back({CrashRecord::Kind::Exception, std::move(message), uncaught && fatal_});
}

}  // namespace platform::cloud
