/*
 * Handles the story's affection rows: adding points, offering a paid tip, running its forced
 * tutorial and showing full-affection notices. OnPlotExecute receives rows from StoryHandler and
 * sends them to the matching method, which moves the story on or skips a faulty row. A tip row
 * stores its chapter, row and cost, and the buy button later uses these to charge and to record
 * the purchase. Points, purchases, tutorial and notices each leave a saved mark, so a replayed row
 * does not repeat them. Timed locks run as routines beside the story, which does not wait for
 * them.
 */
#include "game/story/engine/affection/AffectionHandler.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Strings.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/events/Input.h"
#include "engine/ui/text/Text.h"
#include "game/economy/IAPPackPopup.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/story/SystemController.h"
#include "game/home/PopupError.h"
#include "game/story/engine/assets/ParticleVfxHandler.h"
#include "game/story/engine/dispatch/RowFault.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/engine/dispatch/StoryUi.h"
#include "game/story/reader/choices/UIChoice.h"
#include "game/story/reader/choices/UIChoiceWindow.h"

namespace Tavrek::Story {

using engine::Prefs;
using StoryUi::Show;

namespace {
int ChapterId() { return SystemController::instance ? SystemController::instance->GetChapterID() : 0; }
// One key per tip row: chapter 3, row 42 gives "PurchaseAffectionTips_Ch3_Plot42". Changing the
// format would make earlier purchases unrecognised.
std::string TipKey(int chapter, int plot) {
    return "PurchaseAffectionTips_Ch" + std::to_string(chapter) + "_Plot" + std::to_string(plot);
}
std::string NoticeKey(int index) { return "CharacterAffection_Index" + std::to_string(index); }
void PlaySound(const std::string& name, bool oneShot) {
    if (!AudioManager::instance) return;
    if (oneShot) AudioManager::instance->PlayOneShot(name);
    else AudioManager::instance->Play(name);
}
void SetSibling(engine::GameObject* object, int index) {
    if (object) object->SetSiblingIndex(index);
}
}  // namespace

void AffectionHandler::Awake() {
    instance = this;
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
    EnableAffectionIcon(false);
    EnableAffectionTipsMsg(false);
}

void AffectionHandler::OnDestroy() {
    // HasInstance is asked first because the story handler may already be gone when the scene is
    // torn down.
    if (StoryHandler::HasInstance()) StoryHandler::Instance()->onPlotExecute.RemoveOwner(this);
    if (instance == this) instance = nullptr;
}

void AffectionHandler::Update() {
    // Developer shortcut: P adds 200 to everyone, in debug builds alone.
    if (engine::Application::isDebugBuild() && engine::Input::GetKeyDown(engine::KeyCode::P)) AddToEveryone(200);
}

// ---- rows ----

void AffectionHandler::OnPlotExecute(Plot& plot) {
    if (!plot.IsCommand()) return;
    const std::string keyword = plot.Keyword();
    // A prefix test, since the affection keywords share this beginning; other rows are left
    // untouched and not advanced.
    if (keyword.rfind("@affection", 0) != 0) return;
    const auto words = StoryText::Words(plot.Line);
    auto* story = StoryHandler::Instance();
    if (keyword == "@affection" || keyword == "@affectionhold") {
        AffectionRow(plot, words, keyword == "@affectionhold");
    } else if (keyword == "@affectiontips") {
        TipsRow(plot, words);
    } else if (keyword == "@affectionforcetips") {
        int index = 0;
        try {
            index = StoryText::ParseInt(words[0]);
        } catch (const std::invalid_argument&) {
            return SkipFaultyRow(plot, "the forced choice \"" + words[0] + "\" is not a whole number");
        }
        // The tutorial stays hidden for a player who has seen it, but the forced choice below is
        // set either way.
        EnableForceTips(true);
        UI::UIChoice::forceChoiceIndex = index;
        story->NextPlot(1);
    } else if (keyword == "@affectionaizen" || keyword == "@affectionjun" || keyword == "@affectionronin") {
        // The index selects both the notice object and its saved mark, so it must agree with the
        // order of affectionFull.
        const int index = keyword == "@affectionaizen" ? 0 : keyword == "@affectionjun" ? 1 : 2;
        // The notice runs on its own while the story advances at once.
        StartRoutine(EnableFullAffectionIcon(true, index));
        story->NextPlot(1);
    }
}

void AffectionHandler::AffectionRow(Plot& plot, const std::vector<std::string>& words, bool hold) {
    int amount = 0;
    try {
        // Too few words and a bad number share one error path. In "k1 jun 5" the key is "k1", the
        // character "jun" and the amount 5; words between the character and the last one are
        // ignored here.
        if (words.size() < 3) throw std::invalid_argument("too short");
        amount = StoryText::ParseInt(words.back());
    } catch (const std::invalid_argument&) {
        return SkipFaultyRow(plot, "an affection row is <key> <character> ... <amount>, the amount a whole number");
    }
    const std::string& key = words[0];
    // The key makes the row count once. When a reader meets it again, points, sound and stars are
    // left out, but the story still advances below.
    if (!ReadIsAddAffectionPlotAlreadyAdded(key)) {
        AddAffection(ChapterId(), words[1], amount, hold);
        SaveAddAffectionPlotId(key);
        PlaySound("adorable", false);
        PlayAddAffectionParticleVfx();
    }
    StoryHandler::Instance()->NextPlot(1);
}

void AffectionHandler::TipsRow(Plot& plot, const std::vector<std::string>& words) {
    const std::string verb = engine::ToLowerInvariant(words[0]);
    auto* story = StoryHandler::Instance();
    if (verb == "off") {
        EnableAffectionIcon(false);
        EnableAffectionTipsMsg(false);
        // Cleared so the next tip can be bought; while it is set, the buy button does nothing.
        paid = false;
        StoryUi::SetInteractable(affectionTipsButton, true);
        story->NextPlot(1);
        return;
    }
    if (verb != "on") return SkipFaultyRow(plot, "an affection tip row begins with \"on\" or \"off\"");
    // The price is parsed before anything is shown, so a faulty row leaves the tip's display and
    // record as they were.
    int price = 0;
    try {
        if (words.size() < 2) throw std::invalid_argument("no price");
        price = StoryText::ParseInt(words[1]);
    } catch (const std::invalid_argument&) {
        return SkipFaultyRow(plot, "an affection tip is \"on <cost> <text>\", the cost a whole number");
    }
    StoryUi::SetInteractable(affectionTipsButton, true);
    StoryUi::SetText(affectionTipsMsgText, StoryText::JoinFrom(words, 2));
    EnableAffectionIcon(true);
    // Row and chapter must be stored before AffectionTipsPaid is asked, because it builds its key
    // from them. A tip already bought then shows a cost of 0.
    plotNumberForRecord = story->plotIndex();
    chIndexForRecord = ChapterId();
    cost = AffectionTipsPaid() ? 0 : price;
    if (affectionTipsCostText) affectionTipsCostText->text = std::to_string(cost);
    engine::Debug::Log("AffectionStart");
    story->NextPlot(1);
}

// ---- the paid tip ----

void AffectionHandler::EnableAffectionIcon(bool stat) { Show(affectionTipsIcon, stat); }
void AffectionHandler::EnableAffectionTipsMsg(bool stat) { Show(affectionTipsMsg, stat); }

// Just the key's presence counts; the stored value is not read.
bool AffectionHandler::AffectionTipsPaid() const { return Prefs::HasKey(TipKey(chIndexForRecord, plotNumberForRecord)); }

void AffectionHandler::PurchaseAffectionTips() { StoryPrefs::SetInt(TipKey(chIndexForRecord, plotNumberForRecord), 1); }

// Buys and reveals the current tip. A press during the tutorial also closes its pages and starts
// the description. A tip bought earlier skips the charge, and a failed charge leaves everything
// ready for another try.
engine::Task<> AffectionHandler::ButtonBuyAffectionTips() {
    PlaySound("button_click", true);
    if (affectionTipsForce && affectionTipsForce->activeSelf()) {
        EnableForceTips(false);
        StartRoutine(EnableForceTipsDesc(true));
    }
    // processing blocks presses while a charge is awaited, so one tip is not charged twice; paid
    // blocks them after the tip is open.
    if (processing || paid) co_return;
    processing = true;
    if (!AffectionTipsPaid()) {
        const bool charged = co_await ChargeTip();
        if (!charged) {
            // Without this reset the button would stay dead after a refused charge.
            processing = false;
            co_return;
        }
    }
    PlaySound("adorable", false);
    paid = true;
    EnableAffectionTipsMsg(true);
    PurchaseAffectionTips();
    processing = false;
}

// Returns true just when the diamonds were taken. A balance already too low, say 15 against a cost
// of 20, opens the purchase popup without attempting a charge.
engine::Task<bool> AffectionHandler::ChargeTip() {
    auto* data = PlayFabUserDataManager::instance;
    auto notEnough = [] {
        IAPPackPopup::notEnoughType = 0;
        if (IAPPackPopup::instance) IAPPackPopup::instance->EnablePopup(true, false);
    };
    if (!data || data->ReadRewardItemAmount("currency_diamonds") < cost) {
        notEnough();
        co_return false;
    }
    auto* menu = UI::UIChoiceWindow::Exists() ? UI::UIChoiceWindow::Instance() : nullptr;
    // Choices are locked during the charge so the reader cannot move on before its result is
    // known.
    if (menu) menu->DisableAllChoiceButtonInteractalbe();
    bool charged = false;
    // An exception leaves charged false and falls through, so the choice buttons are released and
    // the reader gets a message as with an ordinary refusal.
    try {
        charged = co_await data->ModifyRewardItem("currency_diamonds", -cost, false, "StoryAffectionTips");
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("The affection tip was not charged: ") + e.what());
    }
    // Checked again after the wait: the choice window may have been destroyed meanwhile, leaving
    // the pointer stale.
    if (menu && UI::UIChoiceWindow::HasInstance()) menu->ResetAllChoiceButtonInteractalbe();
    if (charged) co_return true;
    // Not granted: the balance that came back tells a shortage from a failed call.
    if (data->ReadRewardItemAmount("currency_diamonds") < cost) notEnough();
    else if (PopupError::instance) PopupError::instance->EnableGeneralErrorPopup(true);
    co_return false;
}

// ---- the forced tips tutorial ----

bool AffectionHandler::ForceTipsSeen() const { return Prefs::HasKey("AffectionForceTips"); }
void AffectionHandler::SeeForceTips() { StoryPrefs::SetInt("AffectionForceTips", 1); }

// Hiding does not mark the tutorial as seen; that happens when the description page opens.
void AffectionHandler::EnableForceTips(bool stat) {
    if (!stat) {
        Show(affectionTipsForce, false);
        Show(affectionForceP2Indicator, false);
        return;
    }
    if (ForceTipsSeen()) return;
    Show(affectionTipsForce, true);
    StartRoutine(EnableForceTipsPage(1));
}

// Page 1 hides its next button for the lock time so the page cannot be skipped at once. Page 2
// hides that button and shows its own indicator without a wait.
engine::Routine AffectionHandler::EnableForceTipsPage(int pageNumber) {
    const bool first = pageNumber == 1;
    Show(affectionForceP1, first);
    Show(affectionForceP2, !first);
    Show(affectionForceP2Indicator, !first);
    if (enterP2Button) Show(&enterP2Button->gameObject(), false);
    if (!first) co_return;
    co_await engine::WaitForSeconds(kLockSeconds);
    if (enterP2Button) Show(&enterP2Button->gameObject(), true);
}

void AffectionHandler::ButtonEnterAffectionForceTipP2() {
    StartRoutine(EnableForceTipsPage(2));
    if (affectionTipsButton) SetSibling(&affectionTipsButton->gameObject(), 1);
}

engine::Button* AffectionHandler::DescButton() const {
    return affectionTipsDescForce ? affectionTipsDescForce->GetComponentInChildren<engine::Button>(true) : nullptr;
}

engine::Routine AffectionHandler::EnableForceTipsDesc(bool stat) {
    if (!stat) {
        Show(affectionTipsDescForce, false);
        co_return;
    }
    if (ForceTipsSeen()) co_return;
    // Marked before the wait, so leaving during the lock does not bring the tutorial back.
    SeeForceTips();
    // Locked before the page appears, leaving no moment in which it can be pressed early.
    StoryUi::SetInteractable(DescButton(), false);
    Show(affectionTipsDescForce, true);
    co_await engine::WaitForSeconds(kLockSeconds);
    StoryUi::SetInteractable(DescButton(), true);
}

void AffectionHandler::ButtonAffectionForceTipsDescP2() {
    SetSibling(affectionTipsDescForce, 3);
    UI::UIChoice::ForceForward();
    // Disabled after use so the forced step forward is not triggered again from this button.
    StoryUi::SetInteractable(DescButton(), false);
}

// ---- full-affection notices ----

void AffectionHandler::CharacterAffectionShown(int index) { StoryPrefs::SetInt(NoticeKey(index), 1); }
bool AffectionHandler::ShownBeforeCharacterAffection(int index) const { return Prefs::HasKey(NoticeKey(index)); }

engine::Button* AffectionHandler::CloseButton(engine::GameObject* notice) {
    return notice ? notice->GetComponentInChildren<engine::Button>(true) : nullptr;
}

// Hides all notices first, so at most one shows. With stat false it stops there; otherwise a
// character's notice appears once, its close button locked for the lock time.
engine::Routine AffectionHandler::EnableFullAffectionIcon(bool stat, int index) {
    for (auto& notice : affectionFull) Show(notice, false);
    if (!stat || ShownBeforeCharacterAffection(index)) co_return;
    // An index outside the list gives a null notice instead of reading past the end.
    engine::GameObject* notice = index >= 0 && index < static_cast<int>(affectionFull.size())
                                     ? affectionFull[static_cast<size_t>(index)].get()
                                     : nullptr;
    StoryUi::SetInteractable(CloseButton(notice), false);
    Show(notice, true);
    // Saved as soon as it is shown, so quitting during the lock still counts as seen.
    CharacterAffectionShown(index);
    co_await engine::WaitForSeconds(kLockSeconds);
    StoryUi::SetInteractable(CloseButton(notice), true);
}

// The index is not used when hiding, so 0 selects no particular character.
void AffectionHandler::ButtonCloseFullAffection() { StartRoutine(EnableFullAffectionIcon(false, 0)); }

// ---- effects and developer tools ----

void AffectionHandler::PlayAddAffectionParticleVfx() {
    if (ParticleVfxHandler::instance) ParticleVfxHandler::instance->EnableParticle("choicestar");
}

void AffectionHandler::ButtonAddAffection() {
    // The build is checked here too, so a button left in a scene adds nothing in a release build.
    if (!engine::Application::isDebugBuild()) {
        engine::Debug::LogWarning("Adding affection is a developer cheat; this build is not one");
        return;
    }
    AddToEveryone(210);
}

}  // namespace Tavrek::Story
