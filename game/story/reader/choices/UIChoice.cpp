/*
 * Styles, locks, fades and lifts a single option button. The cost has to be set before the style,
 * which prints it, and the affection lock comes last because it can overrule the button's input
 * state. Two static requests, a tutorial flag and a sibling index, wait until a matching option is
 * styled and are used up by it. An option's life ends in the fade-out, which destroys its object.
 */
#include "game/story/reader/choices/UIChoice.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/story/engine/dispatch/StoryText.h"

namespace Tavrek::Story::UI {

void UIChoice::Start() {
    // The input state is remembered when a click or the lock changes it, not here: a click in the
    // frame the menu is made would otherwise be remembered as the state to restore.
    if (unlockEndingBtn) unlockEndingBtn->onClick.Add([this] { OnClickedUnlockEnding(); }, this);
}

void UIChoice::AssignChoiceStyle(bool isPremium, bool isPaid) {
    isPremiumChoice = isPremium;
    if (buyBtn && choiceBg.size() > 1) buyBtn->targetGraphic = choiceBg[isPremium ? 1 : 0].get();
    if (normalBg) normalBg->SetActive(!isPremium);
    if (gemBgOutlayer) gemBgOutlayer->SetActive(isPremium);
    if (gemBg) gemBg->SetActive(isPremium);
    if (gemCostText)
        gemCostText->text = isPaid ? engine::Format("0 <alpha=#80><s>{0}</s>", originalCost) : engine::Format("{0}", originalCost);
    // The request is matched against the option's place under its parent, then reset to -1 so that
    // it serves one option. The match is kept for ForceForward.
    if (forceChoiceIndex >= 0 && transform().GetSiblingIndex() == forceChoiceIndex) {
        forceChoiceIndex = -1;
        forceChoiceInstance = this;
    }
    if (infoTextRT) infoTextRT->SetAnchorMax({isPremium ? 0.77f : 0.93f, infoTextRT->anchorMax().y});
    if (infoText) infoText->fontStyle = engine::FontStyle::Normal;
    // The first premium option clears the flag, so later ones are not lifted. UIChoiceWindow reads
    // the flag for the free price before this call.
    if (isPremium && forceChoiceTutor) {
        forceChoiceTutor = false;
        LiftAboveOverlays(*this, 2);
    }
}

// A chapter without a stored value counts as 0: with 100 in chapter 1 and 15 in chapter 2 the
// total is 115. Lower-casing makes "Jun" and "jun" read the same keys.
int UIChoice::ReadCharacterAffectionPoint(const std::string& characterName) {
    const std::string name = engine::ToLowerInvariant(characterName);
    int total = 0;
    for (int ch = 1; ch <= 28; ++ch) total += engine::Prefs::GetInt("ch" + std::to_string(ch) + "_affection_" + name, 0);
    return total;
}

void UIChoice::AssignAffectionCost(const Plot* plot) {
    const std::string condition = plot ? plot->Expression : std::string();
    // Without a condition the lock is taken away, but the button's input state stays as the caller
    // set it.
    if (condition.empty()) {
        if (affectionLock) affectionLock->SetActive(false);
        AssignButtonColor(true);
        return;
    }
    const auto words = StoryText::Words(condition);
    endingCharacterName_ = words[0];
    bool met = false;
    if (engine::ToLowerInvariant(endingCharacterName_) == "all") {
        met = ReadCharacterAffectionPoint("ronin") >= 210 && ReadCharacterAffectionPoint("jun") >= 210 &&
              ReadCharacterAffectionPoint("aizen") >= 210;
    } else {
        // A condition without a whole number of points stays shut.
        try {
            // For "jun 50" a total of 50 opens the option and 49 keeps it shut.
            met = words.size() == 2 && ReadCharacterAffectionPoint(endingCharacterName_) >= StoryText::ParseInt(words[1]);
        } catch (const std::invalid_argument&) {
            engine::Debug::LogError("Choice lock \"" + condition + "\" is not a name and a whole number; it stays locked");
        }
    }
    if (buyBtn) buyBtn->interactable = met;
    originalBuyBtnInteractable = met;
    AssignButtonColor(met);
    if (affectionLock) affectionLock->SetActive(!met);
}

void UIChoice::AssignButtonColor(bool isOn) {
    const engine::Color colour = isOn ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
    for (auto& image : choiceBg)
        if (image) image->color = colour;
}

engine::Routine UIChoice::IEFadingEffect(bool isFadeIn) {
    if (isFadeIn) {
        for (float elapsed = 0.f; elapsed < 0.1f; elapsed += engine::Time::deltaTime()) {
            if (canvasGroup) canvasGroup->SetAlpha(elapsed / 0.1f);
            co_await engine::NextFrame{};
        }
        if (canvasGroup) canvasGroup->SetAlpha(1.f);
        co_return;
    }
    // A picked option fades over 0.4 s and is destroyed at once; the others fade over 0.1 s and
    // are destroyed 0.4 s later. Both fit in the 1 s that UIChoiceWindow waits before hiding.
    const float duration = isSelected ? 0.4f : 0.1f;
    for (float elapsed = 0.f; elapsed < duration;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        if (canvasGroup) canvasGroup->SetAlpha(1.f - elapsed / duration);
    }
    engine::Destroy(&gameObject(), isSelected ? 0.f : 0.4f);
}

// The state is recorded before the button is shut, so a second call with no reset between would
// record the shut state instead of the real one.
void UIChoice::DisableBuyButtonInteractalbe() {
    if (!buyBtn) return;
    originalBuyBtnInteractable = buyBtn->interactable;
    buyBtn->interactable = false;
}

void UIChoice::ResetBuyButtonInteractalbe() {
    if (buyBtn) buyBtn->interactable = originalBuyBtnInteractable;
}

void UIChoice::ButtonSFX() {
    if (!AudioManager::instance) return;
    AudioManager::instance->PlayOneShot("button_click");
    if (isPremiumChoice) AudioManager::instance->Play("adorable");
}

void UIChoice::OnClickedUnlockEnding() {
    AudioManager::PlayClick();
    engine::Debug::Log("Unlock ending of " + endingCharacterName_ + " asked; the endings popup is not in this scene");
}

void UIChoice::ForceForward() {
    if (forceChoiceInstance) LiftAboveOverlays(*forceChoiceInstance, 10);
}

// A canvas or raycaster already present is reused, so an option lifted to order 2 by its style can
// be raised to 10 by ForceForward.
void UIChoice::LiftAboveOverlays(UIChoice& choice, int order) {
    auto& go = choice.gameObject();
    auto* canvas = go.GetComponent<engine::Canvas>();
    if (!canvas) canvas = &go.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = "UI";
    canvas->sortingOrder = order;
    if (!go.GetComponent<engine::GraphicRaycaster>()) go.AddComponent<engine::GraphicRaycaster>();
}

}  // namespace Tavrek::Story::UI
