#pragma once
// The story's settings writes: through the backed-up wrappers when the backend data manager
// exists (so a backup restore brings them back together), else straight into the store.
#include <string>

namespace Tavrek::Story::StoryPrefs {

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
// "{book}/{chapter}/{name}": a key of the chapter being played (the story handler's book,
// SystemController's chapter).
std::string ChapterKey(const std::string& name);

}  // namespace Tavrek::Story::StoryPrefs
