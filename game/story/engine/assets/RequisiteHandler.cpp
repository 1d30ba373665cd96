/*
 * Fades the story's prop in and out and lets a tap on it move the story on. A successful FadesIn
 * does not advance the row: it switches the collider on, and OnMouseDown, hooked up in Start,
 * advances later. FadesOut advances by itself once its fade has ended. The collider's enabled
 * state is therefore also the record of whether a tap is still awaited.
 */
#include "game/story/engine/assets/RequisiteHandler.h"

#include "engine/core/Debug.h"
#include "engine/text/Strings.h"
#include "engine/tween/MediaTweens.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/engine/dispatch/RowFault.h"

namespace Tavrek::Story {

using engine::Debug;

namespace {

engine::Task<> WhileActive(engine::Tween tween) {
    while (tween.IsActive()) co_await engine::Yield();
}
}  // namespace

void RequisiteHandler::Awake() {
    AddressableAssetHandler::Awake();
    // An instance that is already registered stays; a later handler does not replace it.
    if (!m_instance) m_instance = this;
}

void RequisiteHandler::Start() {
    if (m_boxCollider2D) m_boxCollider2D->onMouseDown.Add([this] { OnMouseDown(); }, this);
}

void RequisiteHandler::OnPlotExecute(Plot& plot) {
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, StoryHandler::Instance()->bookId());
    if (!plot.IsCommand() || plot.Keyword() != "@req") return;
    const auto words = StoryText::Words(plot.Line);
    // The first word may have any case, the second is compared exactly: "Fades in lamp" shows
    // lamp, while "fades In lamp" and the nameless "fades in" end as faulty rows.
    const bool fades = engine::ToLowerInvariant(words[0]) == "fades" && words.size() >= 2;
    if (fades && words[1] == "in" && words.size() >= 3) {
        FadesIn(words.back());
    } else if (fades && words[1] == "out") {
        FadesOut();
    } else {
        SkipFaultyRow(plot, "the line is not a prop command");
    }
}

// A tapped prop keeps its sprite but has its collider off, so both are needed to tell a waiting
// prop from one that is merely visible.
bool RequisiteHandler::WaitsForTap() const {
    return m_spriteRenderer && m_spriteRenderer->sprite && m_boxCollider2D && m_boxCollider2D->enabled();
}

void RequisiteHandler::SetTappable(bool on) {
    if (m_boxCollider2D) m_boxCollider2D->SetEnabled(on);
}

void RequisiteHandler::OnMouseDown() {
    SetTappable(false);
    NextRow();
}

engine::Task<> RequisiteHandler::FadesIn(std::string name) {
    Requisite* record = co_await Get(name);
    if (!record || !record->asset || !m_spriteRenderer) {
        Debug::LogWarning("Cannot get Requisite Assets " + name);
        // Goes on unless a prop still waits for its tap, which then goes on.
        if (!WaitsForTap()) NextRow();
        co_return;
    }
    m_spriteRenderer->sprite = record->asset;
    // Alpha starts at 0 so that the new sprite does not flash up at full strength before the tween
    // raises it to 1.
    m_spriteRenderer->color = {1, 1, 1, 0};
    auto fade = engine::TweenFade(*m_spriteRenderer, 1, kFadeSeconds).SetEase(engine::Ease::Linear);
    // Switched on before the wait below, which is what lets a tap during the fade count.
    SetTappable(true);
    co_await WhileActive(fade);
}

engine::Task<> RequisiteHandler::FadesOut() {
    co_await CharactersHandler::Instance()->HideCharacter();
    engine::Tween fade;
    if (m_spriteRenderer) {
        engine::Ref<engine::SpriteRenderer> prop = m_spriteRenderer;
        // The callback runs up to 1.5 s later, when the handler or the renderer may be gone, so it
        // holds references and tests each before use.
        engine::Ref<RequisiteHandler> self = this;
        fade = engine::TweenFade(*prop, 0, kFadeSeconds).SetEase(engine::Ease::Linear).OnComplete([self, prop] {
            if (prop) prop->sprite = nullptr;
            if (self) self->onCmdFadedOut.Invoke();
        });
    }
    SetTappable(false);
    co_await WhileActive(fade);
    NextRow();
}

engine::Task<> RequisiteHandler::FadeOut() {
    if (!m_spriteRenderer) co_return;
    engine::Ref<engine::SpriteRenderer> prop = m_spriteRenderer;
    auto fade = engine::TweenFade(*prop, 0, kQuickFadeOutSeconds).SetEase(engine::Ease::Linear).OnComplete([prop] {
        if (prop) prop->sprite = nullptr;
    });
    co_await WhileActive(fade);
}

}  // namespace Tavrek::Story
