#pragma once
// The cover catalogue: cover sprites by path, filled in the editor. No download runs at start-up.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/media/Sprite.h"

class BookCoverManager : public engine::Component {
public:
    static BookCoverManager* instance;
    std::map<std::string, std::shared_ptr<engine::Sprite>> coverSprites;
    bool isLoadDone = false;
    float downloadProgress = 0;

    void StartDownload() { isLoadDone = true; }
    // The cover stored under the path; none, with two warnings, when there is none.
    std::shared_ptr<engine::Sprite> GetCoverSprite(const std::string& spriteUrl) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
