#pragma once
// Registry of the chapter's videos ("@video" rows). The least of it so far: names are registered and
// downloaded, and its own rows pass straight on until it plays them.
#include <memory>

#include "engine/media/VideoClip.h"
#include "game/story/engine/AddressableAssetHandler.h"

namespace Tavrek::Story {

class Video : public AddressableAsset<std::shared_ptr<engine::VideoClip>> {};

class VideoHandler : public AddressableAssetHandler<VideoHandler, Video, std::shared_ptr<engine::VideoClip>> {
public:
    void CreateAsset(Video& obj, std::shared_ptr<engine::VideoClip> asset) override { obj.asset = std::move(asset); }
    void OnPlotExecute(Plot& plot) override { PassOwnRow(plot, "@video"); }
};

}  // namespace Tavrek::Story
