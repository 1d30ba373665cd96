#pragma once
// A process-wide cache of sprites by path: pre-filled from the editor lists of covers, small
// covers and banners, then filled from the cached file or a one-time download into the data
// folder.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object. The cache lives for the run and only grows.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Task.h"
#include "engine/media/images/Sprite.h"

class TextureManager : public engine::Component {
public:
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

    static TextureManager* instance;
    // Entry i of a path list belongs to entry i of its sprite list.
    std::vector<std::string> bookCoverUrl;
    SpriteList bookCoverSprite;
    std::vector<std::string> bookSCoverUrl;
    SpriteList bookSCoverSprite;
    std::vector<std::string> bookBannerUrl;
    SpriteList bookBannerSprite;

    static std::map<std::string, std::shared_ptr<engine::Sprite>>& textureDict();
    // Count of sprites built from files.
    static int& formatIndex();

    // The cached sprite, else the file in the data folder, else downloaded from url and stored
    // there; none on any failure.
    static engine::Task<std::shared_ptr<engine::Sprite>> LoadTexture(std::string url, std::string relativeFilePath);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void Prefill(const std::vector<std::string>& urls, const SpriteList& sprites, const char* listName);
};
