/*
 * Serves sprites by relative path from one map: LoadTexture looks there first, then in the data
 * folder, and downloads only when both lack the path. Start seeds the map from the editor lists.
 * The map and the sprite count live outside the component, in state that is reset for a new engine
 * run, so the static LoadTexture works without an instance.
 */
#include "game/foundation/startup/TextureManager.h"


#include "engine/core/Debug.h"
#include "engine/core/EngineRun.h"
#include "engine/io/SafePath.h"
#include "engine/media/images/Texture2D.h"
#include "engine/text/Format.h"
#include "game/foundation/startup/FileSystem.h"
#include "game/foundation/startup/PersistentInstance.h"

namespace {

struct RunState {
    std::map<std::string, std::shared_ptr<engine::Sprite>> textures;
    int formatIndex = 0;
};

RunState& Run() {
    static engine::EngineRun run;
    static RunState state;
    // Static data can outlast a run of the engine, so a new run starts with an empty map and a
    // count of 0.
    if (!run.Same()) state = RunState{};
    return state;
}

// A sprite of the whole image, pivot at the centre; none for bytes that are not an image.
std::shared_ptr<engine::Sprite> SpriteFrom(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2, name);
    // The rect below reads the size after decoding, not the 2 x 2 the texture starts with.
    if (!texture->LoadImage(bytes)) return nullptr;
    return engine::Sprite::Create(
        texture, engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0.5f, 0.5f});
}

}  // namespace

TextureManager* TextureManager::instance = nullptr;

std::map<std::string, std::shared_ptr<engine::Sprite>>& TextureManager::textureDict() { return Run().textures; }

int& TextureManager::formatIndex() { return Run().formatIndex; }

void TextureManager::Awake() { ClaimPersistentInstance(instance, *this, "TextureManager already exists, destory object"); }

void TextureManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void TextureManager::Start() {
    if (instance != this) return;
    Prefill(bookCoverUrl, bookCoverSprite, "bookCover");
    Prefill(bookSCoverUrl, bookSCoverSprite, "bookSCover");
    Prefill(bookBannerUrl, bookBannerSprite, "bookBanner");
}

void TextureManager::Prefill(const std::vector<std::string>& urls, const SpriteList& sprites, const char* listName) {
    // A mismatch is logged, then the shorter length wins: with 5 paths and 3 sprites, entries 0 to
    // 2 are cached and paths 3 and 4 are left to LoadTexture.
    if (urls.size() != sprites.size())
        engine::Debug::LogError(engine::Format("TextureManager {0}: {1} paths but {2} sprites", listName,
                                               static_cast<int>(urls.size()), static_cast<int>(sprites.size())));
    auto& dict = textureDict();
    // emplace keeps the sprite already stored, so a path repeated within a list or across lists
    // resolves to its first entry.
    for (size_t i = 0; i < urls.size() && i < sprites.size(); ++i)
        if (!dict.emplace(urls[i], sprites[i]).second)
            engine::Debug::LogError(std::string("TextureManager ") + listName + ": the path " + urls[i] + " repeats");
}

// The strings are taken by value because the coroutine can suspend in the download and still needs
// the path afterwards.
engine::Task<std::shared_ptr<engine::Sprite>> TextureManager::LoadTexture(std::string url, std::string relativeFilePath) {
    auto& dict = textureDict();
    if (auto it = dict.find(relativeFilePath); it != dict.end()) co_return it->second;
    std::string error;
    std::shared_ptr<engine::Sprite> sprite;
    const engine::ConfinedFolder data = Tavrek::Utility::FileSystem::DataFolder();
    const std::string path = data.PathOf(relativeFilePath);
    // Tested before the file lookup and the download, so a refused path is neither read, fetched
    // nor stored.
    if (!engine::SafePath::IsSafeRelativePath(relativeFilePath)) {
        error = "Refused an image path outside the data folder: \"" + relativeFilePath + "\"";
    } else if (data.FileExists(relativeFilePath)) {
        auto bytes = data.ReadAllBytes(relativeFilePath);
        sprite = bytes ? SpriteFrom(*bytes, relativeFilePath) : nullptr;
        if (sprite)
            engine::Debug::LogWarning(engine::Format("Converted the image file {0} into a sprite: {1}", path, formatIndex()));
        else
            error = "Cannot read the image file " + path;
    } else {
        // Only an image is stored: a file that cannot be decoded would fail every later load.
        auto fetched = co_await Tavrek::Utility::FileSystem::Fetch(std::move(url), "Download Image progress: {0}%");
        error = fetched.error;
        // The sprite is assigned inside the condition. If only the store step fails, a decoded
        // sprite exists but the error still makes the call return none.
        if (error.empty() && !(sprite = SpriteFrom(fetched.bytes, relativeFilePath)))
            error = "The downloaded file is not an image: " + relativeFilePath;
        else if (error.empty() && !Tavrek::Utility::FileSystem::Store(relativeFilePath, fetched.bytes))
            error = "Cannot store the downloaded image: " + path;
    }
    // Nothing is cached on failure, so the next call for the same path tries again.
    if (!error.empty()) {
        engine::Debug::LogError(error);
        engine::Debug::LogError("Could not download image");
        co_return nullptr;
    }
    sprite->SetName(relativeFilePath);
    dict[relativeFilePath] = sprite;
    ++formatIndex();
    co_return sprite;
}
