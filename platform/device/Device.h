#pragma once
// Device services of the phone the game runs on: notification channels (registered and kept in
// memory), the clipboard (the text last copied), a protected credential store (a file readable by
// this user only, 0600, in the data folder; never a settings key) and the software keyboard's
// height (0 without an on-screen keyboard, as headless).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::device {

struct NotificationChannel {
    std::string Id{};
    std::string Name{};
    std::string Description{};
    int Importance = 3;  // Android: 4 high
    bool CanBypassDnd = false;
    bool CanShowBadge = true;
    bool EnableLights = false;
    bool EnableVibration = false;
    std::vector<long> VibrationPattern{};
    std::string Group{};
    int LockScreenVisibility = 0;  // Android: 1 public
};

class Notifications {
public:
    static Notifications& Instance();
    // A channel of the same id replaces the earlier one.
    void RegisterNotificationChannel(NotificationChannel channel);
    const std::vector<NotificationChannel>& channels() const { return channels_; }

private:
    std::vector<NotificationChannel> channels_;
};

class Clipboard {
public:
    static Clipboard& Instance();
    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Secrets by name in one file of the data folder that only this user may read or write.
class CredentialStore {
public:
    explicit CredentialStore(std::filesystem::path file = {});  // default: credentials.json in the data folder
    static CredentialStore& Instance();

    // False (logged, without the value) when the file cannot be written.
    bool Store(const std::string& name, const std::string& secret);
    std::optional<std::string> Read(const std::string& name) const;
    bool Delete(const std::string& name);
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

class Keyboard {
public:
    static Keyboard& Instance();
    // Height in pixels of the on-screen keyboard; tests set it.
    int height() const { return height_; }
    void SetHeight(int pixels) { height_ = pixels; }

private:
    int height_ = 0;
};

}  // namespace platform::device
