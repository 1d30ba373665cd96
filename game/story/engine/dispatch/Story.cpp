/*
 * Fetches a chapter's script, from the file cache or download for server books and from the
 * built-in resources otherwise, and parses it into plots. Callers learn the outcome by looking at
 * plots.
 */
#include "game/story/engine/dispatch/Story.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/core/scene/Resources.h"
#include "engine/text/Format.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/startup/FileSystem.h"

namespace Tavrek::Story {

engine::Task<> Story::LoadPlots(std::string bookId, int chapterIndex, bool isOnline) {
    if (isOnline) {
        const std::string path = Utility::FileSystem::ChapterScriptPath(bookId, std::to_string(chapterIndex), _id);
        auto* files = path.empty() ? nullptr : Utility::FileSystem::Instance();
        std::optional<std::string> text;
        if (files) text = co_await files->LoadText(url, path);
        if (!text) {
            engine::Debug::LogError("Story " + _id + " cound not be loaded or downloaded from link:\n" + url);
            co_return;
        }
        // An empty file clears plots, unlike a failed load or parse, which leaves them alone.
        if (text->empty()) {
            plots.reset();
            co_return;
        }
        try {
            plots = ParsePlots(*text);
        } catch (const std::exception& e) {
            engine::Debug::LogError(e.what());
        }
        co_return;
    }
    // Chapter 0 plays the first script.
    if (chapterIndex == 0) chapterIndex = 1;
    const int lang = MultiLanguageManager::instance ? MultiLanguageManager::instance->langIndex : 0;
    const std::string plain = engine::Format("{0}/{1}/{2}", bookId, lang, chapterIndex);
    auto text = engine::Resources::LoadText(plain);
    // The versioned script is tried only when the plain one is absent: with "v2" stored, a missing
    // Book/0/3 leads to Book/0/3_v2.
    if (!text) {
        const std::string version = engine::Prefs::GetString(bookId + "/StoryVersion", "v1");
        if (version == "v1" || version == "v2") {
            text = engine::Resources::LoadText(plain + "_" + version);
            engine::Debug::Log(engine::Format("Story using script {0}_" + version, chapterIndex));
        }
    }
    try {
        // Thrown so that a missing resource ends in the same logging as a script that does not
        // parse.
        if (!text) throw std::runtime_error("no script resource " + plain);
        plots = ParsePlots(*text);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        engine::Debug::LogError(plain + " cound not be loaded");
    }
    co_return;
}

void Story::Dispose() {
    // Only the descriptive fields are emptied; plots already loaded stay.
    name.clear();
    status.clear();
    url.clear();
}

}  // namespace Tavrek::Story
