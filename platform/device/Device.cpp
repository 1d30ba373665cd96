/*
 * Hands out the shared instance of each device service through EngineService, keeps notification
 * channels in a list and keeps credentials in one JSON object on disk. No credential is cached in
 * memory: Store and Delete load the whole file, change one entry and write the whole file back,
 * while Read only loads it. Reading is lenient and writing is strict, so a missing file counts as
 * empty but a failed write is reported to the caller.
 */
#include "platform/device/Device.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/FileUtil.h"
#include "platform/EngineService.h"

namespace platform::device {

Notifications& Notifications::Instance() { return EngineService<Notifications>::CurrentOrInstall(); }

void Notifications::RegisterNotificationChannel(NotificationChannel channel) {
    // A replaced channel keeps its place in the list, so the order stays that of first
    // registration.
    auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.Id == channel.Id; });
    if (same != channels_.end()) *same = std::move(channel);
    else channels_.push_back(std::move(channel));
}

Clipboard& Clipboard::Instance() { return EngineService<Clipboard>::CurrentOrInstall(); }

Keyboard& Keyboard::Instance() { return EngineService<Keyboard>::CurrentOrInstall(); }

CredentialStore::CredentialStore(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) file_ = std::filesystem::path(engine::Application::persistentDataPath()) / "credentials.json";
}

CredentialStore& CredentialStore::Instance() { return EngineService<CredentialStore>::CurrentOrInstall(); }

namespace {

// A missing, unreadable or malformed file, or one whose top level is not an object, gives an empty
// object, so callers can look up names without checking first.
nlohmann::json ReadAll(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return nlohmann::json::object();
    const auto text = engine::FileUtil::ReadAllText(file.string());
    if (!text) return nlohmann::json::object();
    // With exceptions off, a parse error gives a discarded value, which fails the is_object test
    // below.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    return json.is_object() ? json : nlohmann::json::object();
}

// Written whole through a scratch file made 0600 before any byte goes in, then renamed over.
bool WriteAll(const std::filesystem::path& file, const nlohmann::json& json) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // The scratch file sits beside the target, so the rename stays within one folder.
    const std::string scratch = file.string() + ".new";
    ::unlink(scratch.c_str());
    // O_EXCL makes the open fail if the name exists again after the unlink.
    const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const std::string text = json.dump();
    // The umask may have narrowed the mode given to open; this sets it exactly.
    bool ok = ::fchmod(fd, 0600) == 0;
    // A write may take only part of the text, so the loop goes on from the bytes already done.
    for (size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    // The call stands left of && so that fsync and close run even after an earlier failure.
    // Syncing before the rename puts the bytes on disk before the real name points at them.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(scratch.c_str(), file.c_str()) == 0;
    if (!ok) ::unlink(scratch.c_str());
    return ok;
}

}  // namespace

bool CredentialStore::Store(const std::string& name, const std::string& secret) {
    auto json = ReadAll(file_);
    json[name] = secret;
    if (WriteAll(file_, json)) return true;
    engine::Debug::LogError("The credential " + name + " could not be stored");
    return false;
}

std::optional<std::string> CredentialStore::Read(const std::string& name) const {
    const auto json = ReadAll(file_);
    // The contains test must come first, because indexing a const object by a missing key is not
    // allowed.
    if (!json.contains(name) || !json[name].is_string()) return std::nullopt;
    return json[name].get<std::string>();
}

bool CredentialStore::Delete(const std::string& name) {
    auto json = ReadAll(file_);
    // An absent name already counts as deleted, so nothing is written.
    if (!json.erase(name)) return true;
    return WriteAll(file_, json);
}

}  // namespace platform::device
