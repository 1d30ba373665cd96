#pragma once
// Shared pieces of the fuzz targets: the input split into parts, a private scratch folder,
// and an engine booted on it for the targets that need scenes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

// Reads a fuzz input front to back: a selector byte, then parts separated by a NUL byte.
class Input {
public:
    Input(const uint8_t* data, size_t size) : text_(reinterpret_cast<const char*>(data), size) {}
    uint8_t Byte() {
        if (text_.empty()) return 0;
        uint8_t b = static_cast<uint8_t>(text_.front());
        text_.remove_prefix(1);
        return b;
    }
    std::string Part() {
        size_t end = text_.find('\0');
        std::string part(text_.substr(0, end));
        text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
        return part;
    }
    std::string Rest() {
        std::string rest(text_);
        text_ = {};
        return rest;
    }

private:
    std::string_view text_;
};

// A folder of this process under the temporary directory, removed at exit; logs stay quiet.
const std::string& ScratchFolder();

// Writes text to path (creating folders), replacing what was there.
void WriteFile(const std::string& path, std::string_view text);

// An engine on the scratch folder (virtual clock, no log file) whose only scene is built by
// build; it ends when the returned object is destroyed. Content comes from contentPath, else
// $TAVREK_CONTENT, else the source tree's.
std::unique_ptr<engine::Engine> BootEngine(std::function<void(engine::Scene&)> build,
                                           const std::string& contentPath = {});

}  // namespace fuzz
