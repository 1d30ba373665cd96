/*
 * Loads the named picture, saves its name for a resume and hands over to a per-frame routine,
 * which advances the story when the fade is over. Failed loads and malformed rows advance directly
 * instead. The renderer layer is independent of this: a tween fades it and the caller awaits the
 * result.
 */
#include "game/story/engine/assets/BackgroundHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/time/Time.h"
#include "engine/text/Strings.h"
#include "engine/tween/MediaTweens.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/engine/dispatch/RowFault.h"

namespace Tavrek::Story {

using engine::Debug;

void BackgroundHandler::Awake() {
    AddressableAssetHandler::Awake();
    if (!m_instance) m_instance = this;
}

void BackgroundHandler::OnPlotExecute(Plot& plot) {
    if (!plot.IsCommand() || plot.Keyword() != "@bg") return;
    const auto words = StoryText::Words(plot.Line);
    // The two command words match in any letter case, while the picture name is passed on as
    // written. A line of fewer than two words ends in the fault branch.
    const std::string command = words.size() >= 2 ? engine::ToLowerInvariant(words[0] + " " + words[1]) : "";
    if (command == "fades in" && words.size() >= 3) {
        FadesIn(words.back(), plot.id);
    } else if (command == "fades out") {
        FadesOut();
    } else {
        SkipFaultyRow(plot, "the line is not a background command");
    }
}

engine::Task<> BackgroundHandler::FadesIn(std::string name, int plotId) {
    Background* record = co_await Get(name);
    if (!record || !record->asset || !backgroundImage) {
        Debug::LogWarning("Cannot get Background Assets (Online)");
        NextRow();
        co_return;
    }
    // Row id 3 writes both entries, row id 4 only StoryBG, so the opening picture survives later
    // changes.
    if (plotId <= 3) StoryPrefs::SetString(StoryPrefs::ChapterKey("StartStoryBG"), record->name);
    StoryPrefs::SetString(StoryPrefs::ChapterKey("StoryBG"), record->name);
    // Made transparent before the sprite is swapped, so the new picture cannot show at the old
    // one's alpha.
    backgroundImage->color.a = 0;
    backgroundImage->sprite = record->asset;
    StartRoutine(IEFading(true, false));
}

engine::Task<> BackgroundHandler::FadesOut() {
    // The character has left before the fade starts. The event below is raised without waiting for
    // the fade; CameraHandler uses it to recentre.
    co_await CharactersHandler::Instance()->HideCharacter();
    StartRoutine(IEFading(false, false));
    onCmdFadedOut.Invoke();
}

engine::Routine BackgroundHandler::IEFading(bool isFadeIn, bool isLoadOldRecord) {
    const float duration = kFadeSeconds;
    float timer = 0;
    engine::Color color = backgroundImage ? backgroundImage->color : engine::Color::white();
    while (timer < duration) {
        // After 0.25 of the 1 second, alpha is 0.25 fading in and 0.75 fading out; red, green and
        // blue keep the values copied before the loop.
        color.a = isFadeIn ? timer / duration : 1 - timer / duration;
        if (backgroundImage) backgroundImage->color = color;
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The loop's last alpha falls short of the end value, for instance 0.98, so the exact one is
    // written here.
    color.a = isFadeIn ? 1.f : 0.f;
    if (backgroundImage) backgroundImage->color = color;
    if (!isLoadOldRecord) NextRow();
}

engine::Task<> BackgroundHandler::FadeOut() {
    if (!m_spriteRenderer) co_return;
    // The local reference ties the callback to the layer being faded, even if m_spriteRenderer is
    // changed meanwhile.
    engine::Ref<engine::SpriteRenderer> layer = m_spriteRenderer;
    auto fade = engine::TweenFade(*layer, 0, kLayerFadeOutSeconds).SetEase(engine::Ease::Linear).OnComplete([layer] {
        if (layer) layer->sprite = nullptr;
    });
    while (fade.IsActive()) co_await engine::Yield();
}

engine::Task<> BackgroundHandler::ReadOldRecord(std::string bg) {
    Background* record = co_await Get(bg);
    if (!record || !record->asset || !backgroundImage) {
        Debug::LogWarning("Cannot get Background Assets (Online)");
        co_return;
    }
    backgroundImage->sprite = record->asset;
    StartRoutine(IEFading(true, true));
}

}  // namespace Tavrek::Story
