#include "platform/ads/ConsentInformation.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/tasks/MainThread.h"
#include "engine/io/FileUtil.h"
#include "platform/EngineService.h"

namespace platform::ads {

namespace {

constexpr int kPurposes = 11;
constexpr int kVendors = 1000;  // covers Google's vendor number 755

std::map<std::string, std::string> Answer(bool consent) {
    const char bit = consent ? '1' : '0';
    return {{kPurposeConsents, std::string(kPurposes, bit)},
            {kVendorConsents, std::string(kVendors, bit)},
            {kPurposeLegitimateInterests, std::string(kPurposes, bit)},
            {kVendorLegitimateInterests, std::string(kVendors, bit)}};
}

}  // namespace

const char* ToString(PrivacyOptionsRequirementStatus status) {
    switch (status) {
    case PrivacyOptionsRequirementStatus::Unknown: return "Unknown";
    case PrivacyOptionsRequirementStatus::NotRequired: return "NotRequired";
    case PrivacyOptionsRequirementStatus::Required: return "Required";
    }
    return "Unknown";
}

ConsentInformation::ConsentInformation(ConsentOptions options) : options_(std::move(options)) {
    if (options_.file.empty())
        options_.file = std::filesystem::path(engine::Application::persistentDataPath()) / "ads" / "consent.json";
    Load();
}

ConsentInformation& ConsentInformation::Instance() { return EngineService<ConsentInformation>::CurrentOrInstall(); }

ConsentInformation& ConsentInformation::Install(ConsentOptions options) {
    return EngineService<ConsentInformation>::Install(std::make_shared<ConsentInformation>(std::move(options)));
}

void ConsentInformation::Load() {
    std::error_code error;
    if (!std::filesystem::exists(options_.file, error)) return;
    const auto text = engine::FileUtil::ReadAllText(options_.file.string());
    if (!text) return;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::Debug::LogWarning("Consent preferences unreadable, starting without them: " + options_.file.string());
        return;
    }
    obtainedBefore_ = json.value("obtained", false);
    if (obtainedBefore_) status_ = ConsentStatus::Obtained;
    for (const char* key : {kPurposeConsents, kVendorConsents, kPurposeLegitimateInterests, kVendorLegitimateInterests})
        if (json.contains(key) && json[key].is_string()) strings_[key] = json[key].get<std::string>();
}

void ConsentInformation::Save() const {
    nlohmann::json json = nlohmann::json::object();
    json["obtained"] = status_ == ConsentStatus::Obtained;
    for (const auto& [key, value] : strings_) json[key] = value;
    engine::FileUtil::CreateDirectory(options_.file.parent_path().string());
    if (!engine::FileUtil::WriteAllTextAtomic(options_.file.string(), json.dump()))
        engine::Debug::LogError("Consent preferences could not be written: " + options_.file.string());
}

void ConsentInformation::Update(ConsentRequestParameters, Callback onUpdated) {
    auto failure = std::exchange(updateFailure_, std::nullopt);
    engine::MainThread::Post([this, failure, onUpdated = std::move(onUpdated)] {
        if (!failure) {
            privacy_ = options_.formRequired ? PrivacyOptionsRequirementStatus::Required
                                             : PrivacyOptionsRequirementStatus::NotRequired;
            if (status_ != ConsentStatus::Obtained)
                status_ = options_.formRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        if (onUpdated) onUpdated(failure);
    });
}

bool ConsentInformation::CanRequestAds() const {
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

void ConsentInformation::Reset() {
    status_ = ConsentStatus::Unknown;
    privacy_ = PrivacyOptionsRequirementStatus::Unknown;
    strings_.clear();
    pendingForm_ = nullptr;
    Save();
}

void ConsentInformation::LoadAndShowConsentFormIfRequired(Callback onDismissed) {
    if (auto message = std::exchange(formThrow_, std::nullopt)) throw std::runtime_error(*message);
    if (auto failure = std::exchange(formFailure_, std::nullopt)) {
        engine::MainThread::Post([failure, onDismissed = std::move(onDismissed)] {
            if (onDismissed) onDismissed(failure);
        });
        return;
    }
    if (status_ != ConsentStatus::Required) {
        engine::MainThread::Post([onDismissed = std::move(onDismissed)] {
            if (onDismissed) onDismissed(std::nullopt);
        });
        return;
    }
    engine::Debug::Log("Consent form shown");
    pendingForm_ = std::move(onDismissed);
}

bool ConsentInformation::AnswerForm(bool consent) {
    if (!pendingForm_) return false;
    auto callback = std::exchange(pendingForm_, nullptr);
    strings_ = Answer(consent);
    status_ = ConsentStatus::Obtained;
    Save();
    engine::Debug::Log(consent ? "Consent form answered: consent" : "Consent form answered: do not consent");
    engine::MainThread::Post([callback = std::move(callback)] { callback(std::nullopt); });
    return true;
}

std::string ConsentInformation::ReadString(const std::string& key) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? std::string() : it->second;
}

void ConsentInformation::WriteStrings(const std::map<std::string, std::string>& strings) {
    for (const auto& [key, value] : strings) strings_[key] = value;
    Save();
}

}  // namespace platform::ads
