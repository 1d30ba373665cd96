#pragma once
// The cover catalogue: cover sprites by path. No cover set is downloaded: StartDownload only
// marks the catalogue loaded, so a lookup finds what was put into bookCoverDict, else nothing.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <map>
#include <memory>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/media/images/Sprite.h"
#include "game/catalogue/BookCoverData.h"

class BookCoverManager : public engine::Component {
public:
    static BookCoverManager* instance;
    // Covers by path (exact, case-sensitive); emptied when a catalogue takes over.
    static inline std::map<std::string, std::shared_ptr<engine::Sprite>> bookCoverDict;
    bool isLoadDone = false;
    float downloadProgress = 0;
    BookCoverData bookCoverData;
    std::string bookCoverDataAddressableKey = "BookCoverData";

    void StartDownload() { isLoadDone = true; }
    bool GetCoverSpriteLoadStatus() const { return isLoadDone; }
    float GetDownloadProgress() const { return downloadProgress; }
    // The cover stored under the path; none, with two warnings, when there is none.
    std::shared_ptr<engine::Sprite> GetCoverSprite(const std::string& spriteUrl) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
