#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes away (tests/support/ScratchFolder.h: what killed runs left is removed too).
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Path() + "/" + relative.
    std::string operator/(const std::string& relative) const;

private:
    std::string path_;
};

}  // namespace testing_support
