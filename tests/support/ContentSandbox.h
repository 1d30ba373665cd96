#pragma once
// A content catalogue with its bundles' files in a folder of the test's own: local bundles under
// <root>/local, remote ones under <root>/remote (served as a folder, or over loopback HTTP).
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/Addressables.h"

namespace testing_support {

class ContentSandbox {
public:
    explicit ContentSandbox(std::string root);

    void AddBundle(const std::string& name, const std::string& hash, std::int64_t size, bool local = false);
    // Writes the asset's file into the bundle's side and lists the key.
    void AddEntry(const std::string& key, const std::string& kind, const std::string& bundle, const std::string& file,
                  const std::string& bytes, float length = 0);
    // Writes the catalogue and points the running engine's content system at it (remote: a
    // folder by default, or a base URL).
    engine::AddressablesSettings Install(std::string remote = {}, std::int64_t bytesPerFrame = 512 * 1024);

    std::string localRoot() const { return root_ + "/local"; }
    std::string remoteRoot() const { return root_ + "/remote"; }

    // An opaque w x h PNG.
    static std::string Png(int width, int height);

private:
    std::string root_;
    nlohmann::json catalog_ = {{"bundles", nlohmann::json::object()}, {"entries", nlohmann::json::array()}};
};

}  // namespace testing_support
