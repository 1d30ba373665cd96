#include "game/foundation/startup/TextureManager.h"

#include <cctype>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRun.h"
#include "engine/io/FileUtil.h"
#include "engine/io/SafePath.h"
#include "engine/media/Texture2D.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Format.h"
#include "game/foundation/startup/PersistentInstance.h"

namespace {

struct RunState {
    std::map<std::string, std::shared_ptr<engine::Sprite>> textures;
    int formatIndex = 0;
};

RunState& Run() {
    static engine::EngineRun run;
    static RunState state;
    if (!run.Same()) state = RunState{};
    return state;
}

// A sprite of the whole image, pivot at the centre; none for bytes that are not an image.
std::shared_ptr<engine::Sprite> SpriteFrom(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    auto texture = std::make_shared<engine::Texture2D>(2, 2, name);
    if (!texture->LoadImage(bytes)) return nullptr;
    return engine::Sprite::Create(
        texture, engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0.5f, 0.5f});
}

bool IsBlank(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isspace(c)) return false;
    return true;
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
    if (urls.size() != sprites.size())
        engine::Debug::LogError(engine::Format("TextureManager {0}: {1} paths but {2} sprites", listName,
                                               static_cast<int>(urls.size()), static_cast<int>(sprites.size())));
    auto& dict = textureDict();
    for (size_t i = 0; i < urls.size() && i < sprites.size(); ++i)
        if (!dict.emplace(urls[i], sprites[i]).second)
            engine::Debug::LogError(std::string("TextureManager ") + listName + ": the path " + urls[i] + " repeats");
}

engine::Task<std::shared_ptr<engine::Sprite>> TextureManager::LoadTexture(std::string url, std::string relativeFilePath) {
    auto& dict = textureDict();
    if (auto it = dict.find(relativeFilePath); it != dict.end()) co_return it->second;
    std::string error;
    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::net::WebRequest> request;
    const std::string path = engine::FileUtil::Combine(engine::Application::persistentDataPath(), relativeFilePath);
    if (!engine::SafePath::IsSafeRelativePath(relativeFilePath)) {
        error = "Refused an image path outside the data folder: \"" + relativeFilePath + "\"";
    } else if (engine::FileUtil::FileExists(path)) {
        auto bytes = engine::FileUtil::ReadAllBytes(path);
        sprite = bytes ? SpriteFrom(*bytes, relativeFilePath) : nullptr;
        if (sprite)
            engine::Debug::LogWarning(engine::Format("Converted the image file {0} into a sprite: {1}", path, formatIndex()));
        else
            error = "Cannot read the image file " + path;
    } else if (IsBlank(url)) {
        error = "Download link is blank or with white space: " + url;
    } else {
        engine::Debug::Log("File could not be found, downloading it from: " + url);
        request = engine::net::WebRequest::Get(url);
        co_await request->SendAsync();
        engine::Debug::Log(engine::Format("Download Image progress: {0}%", request->downloadProgress() * 100));
        if (request->result() != engine::net::WebRequestResult::Success)
            error = "Error occurred while downloading story: " + request->error();
        else if (request->data().empty())
            error = "Error occurred after download the story: empty return.";
        else if (!(sprite = SpriteFrom(request->data(), relativeFilePath)))
            error = "The downloaded file is not an image: " + url;
        else if (!engine::FileUtil::CreateDirectory(std::filesystem::path(path).parent_path().string()) ||
                 !engine::FileUtil::WriteAllBytesAtomic(path, request->data()))
            error = "Cannot store the downloaded image: " + path;
    }
    if (!error.empty()) {
        engine::Debug::LogError(error);
        if (request) request->Dispose();
        engine::Debug::LogError("Could not download image");
        co_return nullptr;
    }
    if (request) request->Dispose();
    sprite->SetName(relativeFilePath);
    dict[relativeFilePath] = sprite;
    ++formatIndex();
    co_return sprite;
}
