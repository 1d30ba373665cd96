#include "tests/support/TempFolder.h"

#include "tests/support/ScratchFolder.h"

namespace testing_support {

TempFolder::TempFolder() : path_(MakeScratchFolder("tavrek-test")) {}

TempFolder::~TempFolder() { RemoveScratchFolder(path_); }

std::string TempFolder::operator/(const std::string& relative) const { return path_ + "/" + relative; }

}  // namespace testing_support
