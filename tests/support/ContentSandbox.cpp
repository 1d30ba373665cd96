#include "tests/support/ContentSandbox.h"

#include <filesystem>

#include "engine/io/FileUtil.h"
#include "tests/support/PngBytes.h"

namespace testing_support {

ContentSandbox::ContentSandbox(std::string root) : root_(std::move(root)) {
    engine::FileUtil::CreateDirectory(localRoot());
    engine::FileUtil::CreateDirectory(remoteRoot());
}

void ContentSandbox::AddBundle(const std::string& name, const std::string& hash, std::int64_t size, bool local) {
    catalog_["bundles"][name] = {{"hash", hash}, {"size", size}, {"local", local}};
}

void ContentSandbox::AddEntry(const std::string& key, const std::string& kind, const std::string& bundle,
                              const std::string& file, const std::string& bytes, float length) {
    const bool local = catalog_["bundles"][bundle].value("local", false);
    const std::string path = (local ? localRoot() : remoteRoot()) + "/" + file;
    engine::FileUtil::CreateDirectory(std::filesystem::path(path).parent_path().string());
    engine::FileUtil::WriteAllText(path, bytes);
    nlohmann::json entry = {{"key", key}, {"kind", kind}, {"bundle", bundle}, {"file", file}};
    if (length > 0) entry["length"] = length;
    catalog_["entries"].push_back(entry);
}

engine::AddressablesSettings ContentSandbox::Install(std::string remote, std::int64_t bytesPerFrame) {
    engine::AddressablesSettings settings;
    settings.localRoot = localRoot();
    settings.catalogPath = root_ + "/catalogue.json";
    settings.remote = remote.empty() ? remoteRoot() : remote;
    settings.bytesPerFrame = bytesPerFrame;
    engine::FileUtil::WriteAllText(settings.catalogPath, catalog_.dump(2));
    engine::Addressables::Configure(settings);
    return engine::Addressables::Settings();
}

std::string ContentSandbox::Png(int width, int height) { return PngBytes(width, height); }

}  // namespace testing_support
