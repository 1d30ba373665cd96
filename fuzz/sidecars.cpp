// The JSON beside a media file: a skeleton document (posed with each skin, each animation played
// and stepped), and a video's sidecar ({"length", "frameRate"}) prepared and played on a player.
// The first byte picks one.
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/scene/GameObject.h"
#include "engine/media/animation/Skeleton.h"
#include "engine/media/animation/SkeletonAnimationState.h"
#include "engine/media/animation/SkeletonData.h"
#include "engine/media/video/VideoPlayer.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

void Skeleton(const std::string& text) {
    auto data = engine::SkeletonData::FromJson(text, "fuzz");
    if (!data) return;
    engine::Skeleton skeleton(data);
    for (const auto& skin : data->skins) skeleton.SetSkin(skin->name());
    for (const auto& slot : data->slots) skeleton.SetAttachment(slot.name, slot.attachmentName);
    engine::SkeletonAnimationState state(data);
    for (const auto& animation : data->animations) {
        state.SetAnimation(0, animation.name, true);
        for (int step = 0; step < 4; ++step) state.Update(0.4f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::VideoPlayer* player = nullptr;
    static auto engine = fuzz::BootEngine([](engine::Scene& scene) {
        player = &scene.CreateObject("Player").AddComponent<engine::VideoPlayer>();
        player->source = engine::VideoSource::Url;
    });
    fuzz::Input input(data, size);
    if (input.Byte() % 2 == 0) {
        Skeleton(input.Rest());
        return 0;
    }
    const std::string file = engine::Application::persistentDataPath() + "/clip.webm";
    fuzz::WriteFile(file, "webm");
    fuzz::WriteFile(file + ".json", input.Rest());
    player->Stop();
    player->url = file;
    player->Play();
    for (int frame = 0; frame < 3; ++frame) engine->Step();
    if (player->isPrepared() && player->frameCount() != static_cast<unsigned long>(std::floor(player->length() * player->frameRate() + 1e-9)))
        __builtin_trap();
    player->SetTime(1e300);
    player->frame();
    return 0;
}
