/*
 * Opens and closes the dress-up room for home and for a story, and dresses the player when a
 * story's Continue is pressed. EnableContainer is the single way in and out: it stores what the
 * room was opened with, then switches the container at once or hands it to OpenClose. From home,
 * leaving runs through BackToHome and the unsaved-changes prompt. In a story, Continue starts
 * SaveInStory, which closes the room through EnableContainer, and OpenClose then moves the story
 * on. The closing flag has to be set before OpenClose is called, since that coroutine reads it.
 */
#include "game/story/characters/UIChangingRoomHotTorvane.h"

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/story/SystemController.h"
#include "game/home/UIMainScreen.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/engine/dispatch/StoryHandler.h"

using engine::Debug;
using engine::Prefs;
using Tavrek::Story::CharactersHandler;
using Tavrek::Story::StoryHandler;

UIChangingRoomHotTorvane* UIChangingRoomHotTorvane::instance = nullptr;

void UIChangingRoomHotTorvane::Awake() {
    // The first room to wake keeps the slot; a later one does not replace it and stays reachable
    // through its own references.
    if (!instance) instance = this;
    if (inStory) return;
    std::vector<std::string> keys;
    if (!MCBGName.empty()) keys.push_back(MCBGName);
    // The request is queued even when the key list is empty, so the job id still reaches the
    // queue.
    if (auto* queue = AddressableAtHomeHandler::instance; queue && MainGameFlow::instance)
        queue->DownloadAssests(keys, MainGameFlow::instance->closetAssestsDownloadJobID);
}

// A room that never held the slot must leave it alone, or destroying it would cut off the one
// still registered.
void UIChangingRoomHotTorvane::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Callers get a reference into this component, so changes they make to the clothes list persist.
// The fallback list is shared by unknown types and emptied on each such call, so nothing added to
// it earlier comes back.
std::vector<UIChangingRoomHotTorvane::Category>& UIChangingRoomHotTorvane::GetCategories(const std::string& _type) {
    if (_type == "clothes") return clothesCategories;
    engine::Debug::LogWarning("No type " + _type + " found");
    noCategories_.clear();
    return noCategories_;
}

void UIChangingRoomHotTorvane::EnableContainer(bool _state, bool _shouldFadeInOut, bool _openFromHome,
                                               const std::string& category, bool shouldChooseFaceAndSkin) {
    // Shown just for an opening in a story: state true with openFromHome false. The other three
    // combinations hide it.
    if (auto* button = continueBtn.get()) button->SetActive(!_openFromHome && _state);
    // A closing call leaves both values as the last opening set them, so the empty category
    // SaveInStory passes when closing erases nothing.
    if (_state) {
        overrideClothesCategory_ = category;
        shouldShowFaceAndSkinType_ = shouldChooseFaceAndSkin;
    }
    // Must precede the OpenClose call, which copies it to decide whether the story goes on after
    // the fades.
    closingInStory_ = !_state && !_openFromHome;
    if (_shouldFadeInOut) OpenClose(_state).Forget();
    else if (container) container->SetActive(_state);
    // The rest concerns opening; openFromHome_ therefore keeps its value through a close.
    if (!_state) return;
    openFromHome_ = _openFromHome;
    auto* home = UIMainScreen::instance;
    if (!_openFromHome || !home) return;
    home->EnableTopBarButtons(TopBars::kPageDiamondsOnly);
    home->SetBackBtnFunction([this] { BackToHome(); });
}

// The back action: home, or, when the unsaved-changes prompt opened instead, itself again.
void UIChangingRoomHotTorvane::BackToHome() {
    auto* home = UIMainScreen::instance;
    if (home && !home->ShowHomeUI()) home->SetBackBtnFunction([this] { BackToHome(); });
}

// The stored callback is replaced on each call, so closing with an empty one also forgets whatever
// was waiting.
void UIChangingRoomHotTorvane::EnableConfirmUnsavePopup(bool state, std::function<void()> finishConfirmCallBack) {
    if (confirmUnsavePopup) confirmUnsavePopup->SetActive(state);
    finishConfirmCallBack_ = std::move(finishConfirmCallBack);
    if (auto* home = UIMainScreen::instance; home && home->m_moneyArea) {
        home->m_moneyArea->overrideSorting = state;
        home->m_moneyArea->sortingLayerName = "UI";
        home->m_moneyArea->sortingOrder = 10;
    }
}

void UIChangingRoomHotTorvane::OnClick_DiscardPreviews() { FinishConfirm(); }

void UIChangingRoomHotTorvane::OnClick_SavePreviews() { FinishConfirm(); }

// The callback is moved to a local first, because closing the prompt overwrites the member. It
// runs last, so it sees no unsaved previews and may open the prompt again without its new callback
// being wiped.
void UIChangingRoomHotTorvane::FinishConfirm() {
    hasUnsavedPreview = false;
    auto callback = std::move(finishConfirmCallBack_);
    EnableConfirmUnsavePopup(false, {});
    if (callback) callback();
}

// Behind the fades: the overlay fades in, the room opens or closes, the overlay fades out; a room
// closing in a story then goes on with the story.
engine::Task<> UIChangingRoomHotTorvane::OpenClose(bool state) {
    // Copied before the first wait: another EnableContainer call during the fades may change the
    // member.
    const bool advanceStory = closingInStory_;
    // fadeDuration is in seconds and Delay takes milliseconds, so 1.5 waits 1500. Both waits
    // together take twice the fade length.
    co_await engine::Delay(fadeDuration * 1000.0);
    // Looked up after the wait, since the container may have gone during it.
    if (auto* c = container.get()) c->SetActive(state);
    co_await engine::Delay(fadeDuration * 1000.0);
    if (advanceStory && StoryHandler::Exists()) StoryHandler::Instance()->NextPlot(1);
}

void UIChangingRoomHotTorvane::OnClick_ContinueBtn() {
    AudioManager::PlayClick();
    // Hidden before the save starts, so a second press cannot start a second one during the long
    // sequence.
    if (auto* button = continueBtn.get()) button->SetActive(false);
    if (!openFromHome_) SaveInStory().Forget();
}

// Loads the player figure, reads the saved look from the prefs, applies it piece by piece, holds
// it for a moment and closes the room. Each step is awaited, so the room stays open until the last
// piece is done.
engine::Task<> UIChangingRoomHotTorvane::SaveInStory() {
    Debug::Log("Changing room save preview");
    CharactersHandler& characters = *CharactersHandler::Instance();
    co_await characters.LoadRecordCharacter("Player");
    auto* player = characters.playerCharacter;
    // Builds the key from the type, so "hair" reads "PlayerhairDefault"; a look never saved falls
    // back to number 1.
    auto number = [](const char* type, const char* log) {
        const int n = Prefs::GetInt(std::string("Player") + type + "Default", 1);
        Debug::Log(std::string(log) + std::to_string(n));
        return n;
    };
    const int skin = number("faceAndSkin", "Load SkinColorNumber : "), hair = number("hair", "Load HairNumber : "),
              necklace = number("necklace", "Load NecklacetNumber : "), earrings = number("earrings", "Load EarringsNumber : "),
              bracelet = number("bracelet", "Load BraceletNumber : "),
              waist = number("waistTattoo", "Load WaistTattooNumber : "), arm = number("armTattoo", "Load ArmTattooNumber : "),
              leg = number("legTattoo", "Load LegTattooNumber : ");
    const int chapter = SystemController::instance ? SystemController::instance->GetChapterID() : 0;
    // With no category override the clothes belong to the book and chapter: book "b1", chapter 2
    // reads "b1/2/Player_Clothes". With an override "x" the key is "Playerclothesx" instead. Both
    // default to 1.
    const int clothes = overrideClothesCategory_.empty()
                            ? Prefs::GetInt(engine::Format("{0}/{1}/Player_Clothes", StoryHandler::Instance()->bookId(), chapter), 1)
                            : Prefs::GetInt("Playerclothes" + overrideClothesCategory_, 1);
    Debug::Log("Load ClothesNumber : " + std::to_string(clothes));
    co_await characters.ChangeSkinColor(player, skin);
    co_await characters.ChangeClothes(player, clothes, true);
    co_await characters.ChangeHair(player, hair);
    co_await characters.ChangeNecklace(player, necklace);
    co_await characters.ChangeEarrings(player, earrings);
    co_await characters.ChangeBracelet(player, bracelet);
    co_await characters.ChangeWaistTattoo(player, waist);
    co_await characters.ChangeArmTattoo(player, arm);
    co_await characters.ChangeLegTattoo(player, leg);
    co_await engine::Delay(2000);
    // Passing false for both state and openFromHome marks this as a story close, which is what
    // makes OpenClose call NextPlot after the fades.
    EnableContainer(false, true, false, {}, false);
}
