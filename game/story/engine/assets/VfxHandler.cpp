/*
 * Shows effect pictures on two separate layers: effectBG switches at once, while the overlay fades
 * together with its backdrop. The row methods save or delete the picture's name under RecordKey,
 * and ReadOldRecord later puts a saved picture back. All overlay fades go through overlayTween_,
 * which WhileOverlayFades watches to hold a row until the fade is over.
 */
#include "game/story/engine/assets/VfxHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "engine/tween/UiTweens.h"
#include "game/foundation/story/SystemController.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/engine/dispatch/RowFault.h"

namespace Tavrek::Story {

using engine::Debug;

std::string VfxHandler::RecordKey() {
    // Without a SystemController the chapter counts as 0; book "b1" in chapter 3 gives
    // "b1/3/StoryVFX".
    const int chapter = SystemController::instance ? SystemController::instance->GetChapterID() : 0;
    return StoryHandler::Instance()->bookId() + "/" + std::to_string(chapter) + "/StoryVFX";
}

void VfxHandler::Start() {
    if (buttonNext) buttonNext->onClick.Add([this] { ButtonNext(); }, this);
}

void VfxHandler::OnPlotExecute(Plot& plot) {
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, StoryHandler::Instance()->bookId());
    if (!plot.IsCommand() || plot.Keyword() != "@vfx") return;
    const auto words = StoryText::Words(plot.Line);
    const std::string command = engine::ToLowerInvariant(words.front());
    // The picture's name is the last word, so "shows" alone is a faulty row; "hides" needs nothing
    // more. The verb may have any case, but "in" and "out" must be lower case.
    if (command == "shows" && words.size() >= 2) {
        Shows(words.back());
    } else if (command == "hides") {
        Hides();
    } else if (command == "fades" && words.size() >= 3 && words[1] == "in") {
        FadesIn(words.back());
    } else if (command == "fades" && words.size() >= 2 && words[1] == "out") {
        FadesOut();
    } else {
        SkipFaultyRow(plot, "the line is not an effect command");
    }
}

void VfxHandler::ShowOnLayer(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!effectBG) return;
    effectBG->sprite = sprite;
    effectBG->SetEnabled(true);
}

void VfxHandler::ClearOverlay() {
    if (m_spriteRenderer) m_spriteRenderer->sprite = nullptr;
}

engine::Task<> VfxHandler::Shows(std::string name) {
    Vfx* record = co_await Get(name);
    if (record && record->asset) {
        ShowOnLayer(record->asset);
        // Saved only when the picture was found, so a failed row leaves the earlier record for the
        // resume.
        StoryPrefs::SetString(RecordKey(), record->name);
    }
    NextRow();
}

void VfxHandler::Hides() {
    // Deleted before the story advances, so a resume from the next row does not bring the picture
    // back.
    StoryPrefs::DeleteKey(RecordKey());
    if (effectBG) {
        effectBG->SetEnabled(false);
        effectBG->sprite = nullptr;
    }
    NextRow();
}

engine::Task<> VfxHandler::FadesIn(std::string name) {
    // The character leaves before the picture is even requested, so a missing picture still clears
    // the stage.
    co_await CharactersHandler::Instance()->HideCharacter();
    Vfx* record = co_await Get(name);
    if (!record || !record->asset) {
        NextRow();
        co_return;
    }
    StoryPrefs::SetString(RecordKey(), record->name);
    if (m_spriteRenderer) m_spriteRenderer->sprite = record->asset;
    // The backdrop's tween is not kept: it lasts as long as the overlay's, and only the overlay's
    // is waited for.
    if (BG) engine::TweenFade(*BG, kBackdropAlpha, kFadeSeconds).SetEase(engine::Ease::Linear);
    if (m_spriteRenderer) overlayTween_ = engine::TweenFade(*m_spriteRenderer, 1, kFadeSeconds).SetEase(engine::Ease::Linear);
    co_await WhileOverlayFades();
    NextRow();
}

engine::Task<> VfxHandler::FadesOut() {
    StoryPrefs::DeleteKey(RecordKey());
    if (BG) engine::TweenFade(*BG, 0, kFadeSeconds).SetEase(engine::Ease::Linear);
    if (m_spriteRenderer)
        overlayTween_ = engine::TweenFade(*m_spriteRenderer, 0, kFadeSeconds).SetEase(engine::Ease::Linear).OnComplete([this] {
            // Cleared before the event, so listeners find the overlay already empty.
            ClearOverlay();
            onCmdFadedOut.Invoke();
        });
    co_await WhileOverlayFades();
    NextRow();
}

// Reads the member anew on each pass, so when another fade replaces the tween meanwhile, the wait
// goes on until that one ends.
engine::Task<> VfxHandler::WhileOverlayFades() {
    while (overlayTween_.IsActive()) co_await engine::Yield();
}

void VfxHandler::ButtonNext() {
    // Hidden first, so a second press cannot start another fade and advance the story twice.
    if (buttonNext) buttonNext->gameObject().SetActive(false);
    if (!m_spriteRenderer) {
        onCmdFadedOut.Invoke();
        NextRow();
        return;
    }
    overlayTween_ = engine::TweenFade(*m_spriteRenderer, 0, kFadeSeconds).SetEase(engine::Ease::Linear).OnComplete([this] {
        ClearOverlay();
        onCmdFadedOut.Invoke();
        NextRow();
    });
}

void VfxHandler::VFXGreyColor(bool isGrey) {
    // Replaces the whole colour, alpha included; both variants are fully opaque.
    if (m_spriteRenderer) m_spriteRenderer->color = isGrey ? engine::Color{0.4f, 0.4f, 0.4f, 1} : engine::Color{1, 1, 1, 1};
}

// Neither raises onCmdFadedOut nor advances, and unlike FadesOut it leaves the saved record in
// place.
engine::Task<> VfxHandler::FadeOut() {
    if (!m_spriteRenderer) co_return;
    overlayTween_ = engine::TweenFade(*m_spriteRenderer, 0, kQuickFadeOutSeconds).SetEase(engine::Ease::Linear).OnComplete([this] {
        ClearOverlay();
    });
    co_await WhileOverlayFades();
}

engine::Task<> VfxHandler::ReadOldRecord(std::string vfx) {
    Vfx* record = co_await Get(vfx);
    if (record && record->asset) ShowOnLayer(record->asset);
}

}  // namespace Tavrek::Story
