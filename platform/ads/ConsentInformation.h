#pragma once
// The ad network's user-messaging consent service. Whether this device needs a consent form is a
// setting (a region where the rules apply); the player's answer on the form, and the IAB
// Transparency and Consent Framework strings it leads to, are kept in the service's own
// preferences file (ads/consent.json in the data folder), apart from the game's settings store,
// so a later run starts with the consent already obtained. Answers come on a later frame.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform::ads {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
const char* ToString(PrivacyOptionsRequirementStatus status);

struct FormError {
    int ErrorCode = 0;
    std::string Message{};
};

struct ConsentDebugSettings {
    int DebugGeography = 0;
};
struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
    ConsentDebugSettings DebugSettings{};
};

// The keys of the framework's strings.
inline constexpr const char* kPurposeConsents = "IABTCF_PurposeConsents";
inline constexpr const char* kVendorConsents = "IABTCF_VendorConsents";
inline constexpr const char* kPurposeLegitimateInterests = "IABTCF_PurposeLegitimateInterests";
inline constexpr const char* kVendorLegitimateInterests = "IABTCF_VendorLegitimateInterests";

struct ConsentOptions {
    bool formRequired = false;     // the device is where the consent rules apply
    std::filesystem::path file{};  // default: ads/consent.json in the data folder
};

class ConsentInformation {
public:
    using Callback = std::function<void(std::optional<FormError>)>;

    explicit ConsentInformation(ConsentOptions options = {});

    static ConsentInformation& Instance();
    static ConsentInformation& Install(ConsentOptions options);

    // Refreshes the status for this device; the callback gets an error or none.
    void Update(ConsentRequestParameters request, Callback onUpdated);
    // Obtained (on this run or an earlier one) or not required.
    bool CanRequestAds() const;
    ConsentStatus consentStatus() const { return status_; }
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const { return privacy_; }
    // Forgets the answer and the strings.
    void Reset();

    // Shows the form when the status is Required; the callback comes once it is answered (or at
    // once, on a later frame, when no form is needed). Throws when a test asked for it.
    void LoadAndShowConsentFormIfRequired(Callback onDismissed);
    bool IsFormShowing() const { return static_cast<bool>(pendingForm_); }
    // The player's answer on the form on screen: consent to everything, or to nothing.
    bool AnswerForm(bool consent);

    // A framework string from the preferences; empty when absent.
    std::string ReadString(const std::string& key) const;

    // Settings for tests.
    void FailNextUpdate(FormError error) { updateFailure_ = std::move(error); }
    void FailNextForm(FormError error) { formFailure_ = std::move(error); }
    void ThrowOnNextForm(std::string message) { formThrow_ = std::move(message); }
    // Writes framework strings as a consent service would.
    void WriteStrings(const std::map<std::string, std::string>& strings);

private:
    void Load();
    void Save() const;

    ConsentOptions options_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    PrivacyOptionsRequirementStatus privacy_ = PrivacyOptionsRequirementStatus::Unknown;
    bool obtainedBefore_ = false;
    std::map<std::string, std::string> strings_;
    Callback pendingForm_;
    std::optional<FormError> updateFailure_;
    std::optional<FormError> formFailure_;
    std::optional<std::string> formThrow_;
};

}  // namespace platform::ads
