/*
 * Plays a chapter row by row: it loads the script, registers what the rows need, restores the
 * scene on a resume, and hands each row to the subscribers of onPlotExecute before handling "@tag"
 * and "@story" itself. StartStory ends its part by showing the fault window; its confirmation
 * starts DownloadAssets, which leads to FirstNextPlot and the first row. From then on handlers
 * drive the story by calling NextPlot or JumpTo. The shared state is plotIndex_, the row begun
 * last, and waiting_, the stack of rows whose subscribers are not all done. A row's id equals its
 * index, and the jumps rely on that.
 */
#include "game/story/engine/dispatch/StoryHandler.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/core/scene/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/startup/AddressDeleteManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/PopupError.h"
#include "game/home/UIMainScreen.h"
#include "game/services/AdMobManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "game/stages/StagesManager.h"
#include "game/stages/TutorialManager.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/characters/UIChangingRoomHotTorvane.h"
#include "game/story/engine/assets/BackgroundHandler.h"
#include "game/story/engine/assets/BgmHandler.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/FlagHandler.h"
#include "game/story/engine/dispatch/RowFault.h"
#include "game/story/engine/assets/IconHandler.h"
#include "game/story/engine/assets/RequisiteHandler.h"
#include "game/story/engine/assets/StoryAssetKinds.h"
#include "game/story/engine/assets/SfxHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/engine/assets/VfxHandler.h"
#include "game/story/engine/assets/VideoHandler.h"
#include "game/story/reader/DebugWindow.h"
#include "game/story/reader/popups/GameAndEndHandler.h"
#include "game/story/reader/dialogue/UIEnterName.h"
#include "game/stages/StageNumber.h"

namespace Tavrek::Story {

using engine::Debug;
using StoryText::Words;
using UI::DebugWindow;
using UI::GameAndEndHandler;
using UI::UIEnterName;
using engine::Format;
using engine::Prefs;

namespace {

void SetJob(int id, float progress) {
    // A negative id means there is no job to report to.
    if (SceneController::instance && id >= 0) SceneController::instance->UpdateJobProgress(id, progress);
}

// Tells the rows ResumeRow must not start on; it walks back past them.
bool IsResumeBarrier(const Plot& plot) {
    if (!plot.IsCommand()) return false;
    static const char* const kBarriers[] = {"@choice",         "@choiceforce",   "@story",
                                            "@hold",           "@prologuechoice", "@affectiontips",
                                            "@affectionforcetips"};
    const std::string keyword = plot.Keyword();
    return std::any_of(std::begin(kBarriers), std::end(kBarriers), [&](const char* k) { return keyword == k; });
}

// Whether text lower-cased equals lower (already lower-cased); without allocating for ASCII text.
bool EqualsLowered(const std::string& text, const std::string& lower) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // One byte beyond ASCII hands the whole comparison to the full lower-casing, because a
        // single byte cannot be lowered on its own there.
        if (c >= 0x80) return engine::ToLowerInvariant(text) == lower;
        if (i >= lower.size() || static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c) != lower[i]) return false;
    }
    return text.size() == lower.size();
}

}  // namespace

int StoryHandler::requireDownloadAssetsHandlerCount() { return DownloadedStoryAssetKinds(); }

void StoryHandler::Awake() {
    // The handle is kept so that OnDestroy can take the subscription back; the lambda holds this
    // object and must not be called after it is gone.
    faultSubscription_ = DebugWindow::Instance()->onFaultConfirmed.Add([this] { DownloadAssets(); });
}

void StoryHandler::OnDestroy() {
    if (DebugWindow::HasInstance()) DebugWindow::Instance()->onFaultConfirmed.Remove(faultSubscription_);
    SceneSingleton<StoryHandler>::OnDestroy();
}

int StoryHandler::plotCount() const {
    return story_ && story_->plots ? static_cast<int>(story_->plots->size()) : 0;
}

Plot* StoryHandler::currentPlot() {
    // Null before a script is loaded and for an index outside it. The pointer leads into the
    // story's own rows, so it ends with them.
    if (plotIndex_ < 0 || plotIndex_ >= plotCount()) return nullptr;
    return &(*story_->plots)[static_cast<size_t>(plotIndex_)];
}

Plot* StoryHandler::nextPlot() { return plotIndex_ + 1 < plotCount() ? currentPlot() : nullptr; }

// ---- chapter start ----

engine::Task<> StoryHandler::StartStory(std::string bookId, std::shared_ptr<Story> story) {
    auto* flow = MainGameFlow::instance;
    if (flow) SetJob(flow->StoryHandlerJobID, 0.25f);
    bookId_ = std::move(bookId);
    // With no story given an empty one is used, so that story_ can be dereferenced below without a
    // check.
    story_ = story ? std::move(story) : std::make_shared<Story>();
    const int ch = SystemController::instance ? SystemController::instance->GetChapterID() : 0;
    const std::string key = bookId_ + "_Plot_Chapter_" + std::to_string(ch);
    co_await story_->LoadPlots(bookId_, ch, bookId_.find("Offline") == std::string::npos);
    // Index() recognises its rows by address and count alone. A new script could match both by
    // chance, so the old index is dropped here.
    index_ = {};
    if (!story_->plots) {
        // Nothing to play: the loading ends on the general error popup, whose restart leads back.
        Debug::LogError(Format("Chapter {0} of {1} cannot be played: its script could not be read", ch, bookId_));
        if (flow) flow->StopStoryLoadingJobID();
        if (PopupError::instance) PopupError::instance->EnableGeneralErrorPopup(true);
        co_return;
    }
    if (story_->plots->empty()) Debug::LogError(Format("Chapter {0} of {1} has no rows to play", ch, bookId_));

    // The resume row is set before registration: its fault list may start the first row at once.
    const int resume = ResumeRow(key);
    // Only places plotIndex_; the row itself is played later by FirstNextPlot(0).
    if (resume > 0) JumpToStay(resume);
    RegisterPlots(bookId_);

    if (resume > 0) {
        // The last download job stands for the whole download: the saved background, music and
        // effect are asked for once its progress has reached 1.
        while (flow && !flow->StoryDownloadAssetsJobID.empty() && SceneController::instance &&
               SceneController::instance->ReadJobProgress(flow->StoryDownloadAssetsJobID.back()) < 1.f)
            co_await engine::Delay(100);
        LoadBackgoundRecord(1);
    }
    co_await LoadCharacterRecord();
    if (flow) SetJob(flow->StoryHandlerJobID, 1.f);
}

void StoryHandler::RegisterPlots(const std::string& bookId) {
    auto& plots = *story_->plots;
    for (size_t i = 0; i < plots.size(); ++i) {
        Plot& plot = plots[i];
        try {
            RegisterPlot(plot, static_cast<int>(i), bookId);
        } catch (const std::exception& e) {
            // A row that throws is listed and the loop goes on, so the window shows the faults of
            // the whole script together.
            DebugWindow::Instance()->Add(Format("Plot[{0}]: {1}", i, e.what()));
        }
    }
    DebugWindow::Instance()->Show();
}

void StoryHandler::RegisterPlot(Plot& plot, int index, const std::string& bookId) {
    // Replaces the id from the script. StoryCommand passes a found row's id to JumpTo as an index,
    // so the two must agree.
    plot.id = index;
    if (!plot.hasType || !plot.hasActor || !plot.hasLine) {
        DebugWindow::Instance()->Add(Format("Plot[{0}]: Actor or Line is missing.\n<color=yellow><size=32>{1}: {2}</size></color>",
                                            plot.id, plot.hasActor ? plot.Actor : "MISSING",
                                            plot.hasLine ? plot.Line : "MISSING"));
        return;
    }
    const std::string keyword = plot.Keyword();
    const bool command = plot.IsCommand();
    // The variables are stored while registering, before the first row plays, so a line can name
    // an option whose menu has not been reached yet.
    if (command && keyword == "@choice") RegisterChoiceVar(plot, bookId);
    if (bookId != "Offline1" && engine::ToLowerInvariant(plot.Type) == "dialog" && keyword != "narrator" &&
        keyword != "notification") {
        // Only speakers found among the Offline1 resources are remembered, which spares a resource
        // lookup for each further line they speak.
        if (builtInSpeakers_.contains(plot.Actor)) return;
        if (engine::Resources::Exists("Offline1/" + plot.Actor + "/CharacterSpineData_" + plot.Actor))
            builtInSpeakers_.insert(plot.Actor);
        else
            CharactersHandler::Instance()->Register(bookId, plot.Actor);
        return;
    }
    if (!command) return;
    const StoryAssetKind* kind = StoryAssetKindOf(keyword);
    if (!kind) return;
    const auto words = Words(plot.Line);
    // The kind says which word names the asset: for the line "a b c" it is "a" or "c".
    kind->registry()->Register(bookId, kind->word == StoryAssetKind::Word::First ? words.front() : words.back());
}

void StoryHandler::RegisterChoiceVar(const Plot& plot, const std::string& bookId) {
    const auto words = Words(plot.Line);
    const std::string verb = engine::ToLowerInvariant(words[0]);
    size_t nameAt = 0, valueFrom = 0;
    // The word between name and value is skipped: "createsvar heroa x Ann/she" stores "Ann/she"
    // under ChoiceVar_heroa. The second form has one more word ahead of the name.
    if (verb == "createsvar") nameAt = 1, valueFrom = 3;
    else if (verb == "createsvar_v") nameAt = 2, valueFrom = 4;
    else return;
    // RegisterPlots catches this and lists it as the row's fault.
    if (words.size() <= nameAt) throw std::invalid_argument("a choice variable row without its name");
    const std::string value = StoryText::JoinFrom(words, valueFrom);
    const std::string key = bookId + "/ChoiceVar_" + words[nameAt];
    Debug::Log("Save " + key + " with value " + value);
    StoryPrefs::SetString(key, value);
}

int StoryHandler::ResumeRow(const std::string& key) const {
    if (!Prefs::HasKey(key)) {
        Debug::Log(">>>>>>>>>>第一次開故事玩<<<<<<<<<<");
        return 0;
    }
    const auto& plots = *story_->plots;
    // Keeps the upper bound at 0 for an empty script, since clamp needs its bounds in order. The
    // saved row is then 0 and the method returns before it reads a row.
    const int last = std::max(static_cast<int>(plots.size()) - 1, 0);
    const int saved = std::clamp(Prefs::GetInt(key), 0, last);
    Debug::Log("Has BookPlot ID : " + key + "------Number------ : " + std::to_string(saved));
    // Also the case after a finished chapter, for which EndChapter stores 0.
    if (saved < 2) {
        Debug::Log(">>>>>>>>>>玩故事未到達記錄線<<<<<<<<<<");
        return 0;
    }
    // Walks back to a row that is no barrier and does not directly follow a "!CHOICE!" line. With
    // 7 saved, row 7 an "@choice" and "!CHOICE!" in row 5, rows 7 and 6 are refused and row 5 is
    // returned if it and row 4 are plain.
    for (int c = saved; c >= 1; --c) {
        const bool barrier = IsResumeBarrier(plots[static_cast<size_t>(c)]) ||
                             (c >= 2 && engine::Contains(plots[static_cast<size_t>(c - 1)].Line, "!CHOICE!"));
        if (!barrier) return c;
    }
    // Barriers all the way back give row 1, which still counts as a resume in StartStory.
    return 1;
}

engine::Task<> StoryHandler::DownloadAssets() {
    auto* flow = MainGameFlow::instance;
    auto job = [flow](size_t i) {
        // Gives -1 when there is no flow or it has too few jobs.
        return flow && i < flow->StoryDownloadAssetsJobID.size() ? flow->StoryDownloadAssetsJobID[i] : -1;
    };
    if (auto* records = AddressDeleteManager::instance) records->AddNewAddressBookStore();
    // Advances only for downloaded kinds, so the job list has to follow the order of those kinds
    // and not of the whole table.
    size_t next = 0;
    for (const StoryAssetKind& kind : StoryAssetKinds())
        if (kind.downloaded) co_await kind.registry()->DownloadAssets(job(next++), 1.f);
    // Looked up again because the manager may have gone while the downloads were awaited. The
    // records are saved and the old ones cleared only after the last download.
    if (auto* records = AddressDeleteManager::instance) {
        records->SaveAddressRecordData();
        records->ClearOldAddressRecordData();
    }
    // A step of 0 plays the row plotIndex_ stands on, which is the resume row if one was set.
    co_await FirstNextPlot(0);
}

// ---- restoring the scene ----

StoryHandler::PlayerLook StoryHandler::ReadPlayerLook() {
    PlayerLook look;
    // Pairs each field with the middle part of its Prefs key: hair is read from
    // "PlayerhairDefault", and 1 is used when nothing is stored. The log names below must keep the
    // same order.
    const std::pair<int*, const char*> parts[] = {
        {&look.skin, "faceAndSkin"}, {&look.hair, "hair"}, {&look.necklace, "necklace"},
        {&look.earrings, "earrings"}, {&look.bracelet, "bracelet"}, {&look.waistTattoo, "waistTattoo"},
        {&look.armTattoo, "armTattoo"}, {&look.legTattoo, "legTattoo"}};
    const char* const logs[] = {"SkinColor", "Hair", "Necklace", "Earrings", "Bracelet", "WaistTattoo", "ArmTattoo", "LegTattoo"};
    for (size_t i = 0; i < std::size(parts); ++i) {
        *parts[i].first = Prefs::GetInt(std::string("Player") + parts[i].second + "Default", 1);
        Debug::Log(std::string("Load ") + logs[i] + "Number : " + std::to_string(*parts[i].first));
    }
    // Clothes are first read per chapter; if the closet lists an item with that number, the choice
    // stored for the item's category takes its place.
    look.clothes = Prefs::GetInt(StoryPrefs::ChapterKey("Player_Clothes"), 1);
    auto* room = UIMainScreen::instance ? UIMainScreen::instance->closetNew.get() : nullptr;
    if (room) {
        bool matched = false;
        for (const auto& category : room->GetCategories("clothes")) {
            for (const auto& item : category.items) {
                if (item.index != look.clothes) continue;
                look.clothes = Prefs::GetInt("Playerclothes" + category.name, 0);
                Debug::Log(Format("Playerclothes{0}: {1}", category.name, look.clothes));
                matched = true;
                break;
            }
            // look.clothes may hold another number now, so going on would match later categories
            // against the wrong item.
            if (matched) break;
        }
    }
    Debug::Log("Load ClothesNumber : " + std::to_string(look.clothes));
    return look;
}

engine::Task<> StoryHandler::DressPlayerCharacter(PlayerLook look, bool commandClothesChangeNow) {
    auto* characters = CharactersHandler::Instance();
    // Read at the time of the call, so the character to be dressed must be loaded before; without
    // one nothing happens.
    Character* player = characters->playerCharacter;
    if (!player) co_return;
    // The changes are awaited one by one, and hiding the character comes after the last of them.
    co_await characters->ChangeSkinColor(player, look.skin);
    co_await characters->ChangeClothes(player, look.clothes, commandClothesChangeNow);
    co_await characters->ChangeHair(player, look.hair);
    co_await characters->ChangeNecklace(player, look.necklace);
    co_await characters->ChangeEarrings(player, look.earrings);
    co_await characters->ChangeBracelet(player, look.bracelet);
    co_await characters->ChangeWaistTattoo(player, look.waistTattoo);
    co_await characters->ChangeArmTattoo(player, look.armTattoo);
    co_await characters->ChangeLegTattoo(player, look.legTattoo);
    co_await characters->SuperHideCharacter(player);
}

engine::Task<> StoryHandler::LoadCharacterRecord() {
    // Read once and used for both characters, so the second one wears the same look as the first.
    const PlayerLook look = ReadPlayerLook();
    auto* characters = CharactersHandler::Instance();
    co_await characters->LoadRecordCharacter("Player");
    co_await DressPlayerCharacter(look, true);
    for (const char* name : {"IconPlayer", "Icon"}) {
        const std::string icon = Prefs::GetString(StoryPrefs::ChapterKey(name));
        if (!icon.empty()) co_await IconHandler::Instance()->LoadIconImage(icon);
    }
    // This name is stored per book, not per chapter, and many books may have none.
    const std::string otherKey = (SystemController::instance ? SystemController::instance->bookID : "") + "playerOtherName";
    if (Prefs::HasKey(otherKey)) {
        co_await characters->LoadRecordCharacter(Prefs::GetString(otherKey));
        co_await DressPlayerCharacter(look, false);
    }
}

engine::Task<> StoryHandler::LoadBackgoundRecord(int num) {
    // The number only switches the restore on: 1 and 5 do the same.
    if (num <= 0) co_return;
    if (const std::string bg = Prefs::GetString(StoryPrefs::ChapterKey("StoryBG")); !bg.empty()) {
        Debug::Log("Load bgName : " + bg);
        co_await BackgroundHandler::Instance()->ReadOldRecord(bg);
    }
    if (const std::string bgm = Prefs::GetString(StoryPrefs::ChapterKey("StoryBGM")); !bgm.empty()) {
        Debug::Log("Load bgmName : " + bgm);
        co_await BgmHandler::Instance()->ReadOldRecord(bgm);
    }
    if (const std::string vfx = Prefs::GetString(StoryPrefs::ChapterKey("StoryVFX")); !vfx.empty()) {
        Debug::Log("Load vfxName : " + vfx);
        co_await VfxHandler::Instance()->ReadOldRecord(vfx);
    }
}

// ---- stepping ----

int StoryHandler::StepFrom(int from) const {
    const int count = plotCount();
    // A result of -1 tells the callers to play nothing, and the reason has been logged by then.
    if (count == 0) {
        Debug::LogError("The chapter has no rows to play");
        return -1;
    }
    const auto& plots = *story_->plots;
    // A step beyond the end lands on the last row: with 10 rows, 12 becomes 9.
    int index = std::clamp(from, 0, count - 1);
    // Rows without a Type are passed over. If 5 and 6 have none, a step to 5 plays 7.
    while (plots[static_cast<size_t>(index)].Type.empty()) {
        if (index == count - 1) {
            Debug::LogError(Format("Row {0} is the last row and has no Type: the chapter stops here", index));
            return -1;
        }
        ++index;
    }
    return index;
}

// Steps relative to the row begun last. Called outside a dispatch it plays at once; from inside a
// handler it only notes the target in pending_, and Play picks it up. A pending step is played out
// before the target is worked out, because playing it moves plotIndex_.
void StoryHandler::NextPlot(int plots) {
    if (pending_ >= 0) FlushPending();  // a second step in one handling: the first one plays first
    Debug::Log("Next Plot");
    if (!story_ || !story_->plots) return;
    const int index = StepFrom(plotIndex_ + plots);
    if (index < 0) return;
    if (stepping_) pending_ = index;  // played once the handler has returned (its last act)
    else Play(index);
}

void StoryHandler::FlushPending() {
    // Cleared before Play runs, or its loop would find the same step again and begin the row
    // twice.
    const int index = std::exchange(pending_, -1);
    Play(index);
}

engine::Task<> StoryHandler::FirstNextPlot(int plots) {
    while (SceneController::instance && SceneController::instance->isLoading) co_await engine::Yield();
    Debug::Log(" End of Loading !!! ");
    // Checked after the wait, since the story may have changed while loading went on.
    if (!story_ || !story_->plots) co_return;
    int index = StepFrom(plotIndex_ + plots);
    if (index < 0) co_return;
    const std::string keyword = (*story_->plots)[static_cast<size_t>(index)].Keyword();
    // Starting directly on one of these rows goes back a few rows first, but not before row 0.
    if (keyword == "@choice" || keyword == "@clothes") index = std::max(index - kFirstPlotChoiceRewind, 0);
    Play(index);
}

// The rows are dispatched as if each step played inside the handler that took it: a row waits
// on the heap while the rows it stepped to play, and then its later subscribers see it. A handler
// steps as its last act, so playing the step once it has returned changes nothing seen, and the
// stack stays flat however long a run of rows that do not wait.
void StoryHandler::Play(int index) {
    // Marks where this call's rows begin. A nested Play, started when a handler steps twice,
    // empties the stack down to its own mark and leaves the outer rows to the outer loop.
    const size_t base = waiting_.size();
    const bool outer = std::exchange(stepping_, true);
    Begin(index, base);
    while (waiting_.size() > base) {
        // If row 4's handler steps to 5, row 5 is pushed on top and runs to its end, and then row
        // 4's remaining subscribers get their turn.
        if (!Step()) Finish();
        if (pending_ >= 0) Begin(std::exchange(pending_, -1), base);
    }
    // Puts back the former value instead of false: after a nested Play the outer handler is still
    // running, and its next step must wait in pending_.
    stepping_ = outer;
}

void StoryHandler::Begin(int index, size_t base) {
    plotIndex_ = index;
    playedARow_ = true;
    Plot& plot = (*story_->plots)[static_cast<size_t>(index)];
    Debug::Log(Format("[Plot {0}] {1}: {2}\n{3}", plot.id, plot.Actor, plot.Line,
                      Format("at dispatch depth {0}", depth_)));
    // Counts the rows begun and not yet finished; at 0 the story is waiting for something outside
    // the dispatch.
    ++depth_;
    Dispatch row;
    row.plot = &plot;
    row.handlers = onPlotExecute.Take();
    // A row with nothing left to do once its step has played is only a level of depth.
    if (waiting_.size() > base && waiting_.back().next > waiting_.back().handlers.size() &&
        waiting_.back().error.empty()) {
        // The finished row's levels pass to the new one, so Finish lowers depth_ by the right
        // amount. A run of 100 "@tag" rows thus keeps one entry in waiting_ while depth_ still
        // counts them all.
        row.levels += waiting_.back().levels;
        waiting_.pop_back();
    }
    waiting_.push_back(std::move(row));
}

bool StoryHandler::Step() {
    // By place and by copy: the handler may play rows of its own (a second step), which moves
    // the waiting rows.
    const size_t slot = waiting_.size() - 1;
    // Moved on before the call, so the row already counts as past this handler when the step it
    // takes is begun.
    const size_t at = waiting_[slot].next++;
    const auto handlers = waiting_[slot].handlers;
    // With three subscribers, places 0 to 2 are theirs, 3 is this class's own OnPlotExecute, and 4
    // means the row is done.
    if (at > handlers.size()) return false;
    // Refers to the story's row, not to the waiting entry, so it stays valid when waiting_ grows
    // during the call.
    Plot& plot = *waiting_[slot].plot;
    try {
        if (at < handlers.size()) handlers.Call(at, plot);
        else OnPlotExecute(plot);
    } catch (const std::exception& e) {
        waiting_[slot].error = e.what();
        // Skips the remaining subscribers and the own handler; the stored error keeps the entry
        // until Finish logs it. A step the handler had noted before it threw is still played.
        waiting_[slot].next = handlers.size() + 1;
    }
    return true;
}

void StoryHandler::Finish() {
    Dispatch row = std::move(waiting_.back());
    // Taken off the stack before the error is reported, so waiting_ holds only rows that still
    // have work to do.
    waiting_.pop_back();
    if (!row.error.empty()) {
        const Plot& plot = *row.plot;
        Debug::LogError(Format("Row {0} ({1}) of {2} chapter {3} stopped: {4}", plot.id, plot.Actor, bookId_,
                               SystemController::instance ? SystemController::instance->GetChapterID() : 0, row.error));
    }
    depth_ -= row.levels;
    if (depth_ == 0) chainJumps_.clear();  // the chain waits here
}

void StoryHandler::JumpTo(int plotId) {
    if (depth_ == 0) chainJumps_.clear();
    // Stops endless loops. If row 8 jumps to label row 3 and rows 4 to 8 never wait, the second
    // jump finds 3 in the list and ends there. If one of them waits, depth_ reaches 0, the list is
    // emptied and the loop may go on.
    if (std::find(chainJumps_.begin(), chainJumps_.end(), plotId) != chainJumps_.end()) {
        const Plot* row = currentPlot();
        Debug::LogError(Format("Row {0} ({1}: {2}) jumps back to row {3} with no row that waits in between: the chapter "
                               "stops here",
                               plotIndex_, row ? row->Actor : "", row ? row->Line : "", plotId));
        return;
    }
    chainJumps_.push_back(plotId);
    plotIndex_ = plotId;
    // Play resumes on the row after the target, so a label row is not played when it is jumped to.
    NextPlot(1);
}

// Moves the position without playing or recording a jump; a following step of 0 plays that row.
void StoryHandler::JumpToStay(int plotId) { plotIndex_ = plotId; }

namespace {
// Actor and Line lower-cased, length-prefixed so that no two pairs share a key.
std::string RowKey(const std::string& actorLower, const std::string& lineLower) {
    // "@tag" with "end" gives "4:@tagend"; without the length, "@tage" with "nd" would look the
    // same.
    return std::to_string(actorLower.size()) + ':' + actorLower + lineLower;
}

// FlagHandler replaces the tokens in such a line when the row plays, so its text cannot serve as a
// lasting key.
bool MayBeRewritten(const Plot& plot) { return plot.Line.find_first_of("{}") != std::string::npos; }
}  // namespace

const StoryHandler::RowIndex& StoryHandler::Index() {
    const auto& plots = *story_->plots;
    // Built on first use and kept while the rows are the same.
    if (index_.rows == plots.data() && index_.count == plots.size()) return index_;
    index_ = {plots.data(), plots.size(), {}, {}};
    // Rows are added in ascending order, which the binary searches in FindPlot need.
    for (size_t i = 0; i < plots.size(); ++i) {
        const Plot& plot = plots[i];
        const std::string actor = engine::ToLowerInvariant(plot.Actor);
        if (MayBeRewritten(plot)) index_.rewritable[actor].push_back(static_cast<int>(i));
        else index_.fixed[RowKey(actor, engine::ToLowerInvariant(plot.Line))].push_back(static_cast<int>(i));
    }
    return index_;
}

Plot* StoryHandler::FindPlot(const std::string& actor, const std::string& line, int startFrom) {
    // Finds the first row at or after startFrom whose Actor and Line match regardless of case.
    // Rows with a fixed line come from the map, and those with braces are compared by their
    // present text.
    if (!story_ || !story_->plots) return nullptr;
    const std::string a = engine::ToLowerInvariant(actor), l = engine::ToLowerInvariant(line);
    auto& plots = *story_->plots;
    const RowIndex& index = Index();
    const int from = std::max(startFrom, 0);
    // The row count stands for "not found" and also serves as the upper limit for the second
    // search.
    int found = static_cast<int>(plots.size());
    if (auto rows = index.fixed.find(RowKey(a, l)); rows != index.fixed.end()) {
        auto at = std::lower_bound(rows->second.begin(), rows->second.end(), from);
        if (at != rows->second.end()) found = *at;
    }
    // A row with braces wins only if it comes earlier. With a fixed match at 12 and such rows at
    // 5, 9 and 15, the rows 5 and 9 are compared and 15 is not looked at.
    if (auto rows = index.rewritable.find(a); rows != index.rewritable.end())
        for (auto at = std::lower_bound(rows->second.begin(), rows->second.end(), from);
             at != rows->second.end() && *at < found; ++at)
            if (EqualsLowered(plots[static_cast<size_t>(*at)].Line, l)) {
                found = *at;
                break;
            }
    return found < static_cast<int>(plots.size()) ? &plots[static_cast<size_t>(found)] : nullptr;
}

// ---- the interpreter's own rows ----

void StoryHandler::OnPlotExecute(Plot& plot) {
    // Runs after the subscribers, so FlagHandler has already replaced the tokens in Line and a
    // label or flag name may come from a choice.
    if (!plot.IsCommand()) return;
    const std::string keyword = plot.Keyword();
    if (keyword == "@tag") NextPlot(1);
    else if (keyword == "@story") StoryCommand(plot);
}

void StoryHandler::StoryCommand(Plot& plot) {
    const auto words = Words(plot.Line);
    const std::string verb = engine::ToLowerInvariant(words[0]);
    auto jumpToLabel = [this, &plot](const std::string& label) {
        // Without a matching "@Tag" row no step is taken, so the story stays on this row.
        if (Plot* target = FindPlot("@Tag", label, 0)) return JumpTo(target->id);
        LogRowFault(plot, "no label \"" + label + "\" to jump to", "the story stops here");
    };
    // The verb is matched in either case, but "to" and "if" only in lower case.
    if (verb == "jumps" && words.size() >= 3 && words[1] == "to") {
        jumpToLabel(words[2]);
    } else if (verb == "jumps" && words.size() >= 4 && words[1] == "if") {
        // For "jumps if met park" a set flag met leads to the row after the label park; otherwise
        // the next row plays.
        if (FlagHandler::Instance()->GetFlag(words[2])) jumpToLabel(words[3]);
        else NextPlot(1);
    } else if (verb == "ends") {
        EndChapter();
    } else if (verb == "asks") {
        if (Prefs::HasKey("PlayerName")) {
            Debug::Log("Already have PlayerName, skip asking");
            NextPlot(1);
        } else {
            Debug::Log("No PlayerName, ask now");
            // No step is taken here, so the chapter waits on this row while the name is being
            // entered.
            UIEnterName::Instance()->EnableUIEnterNameCanvas(true);
            Debug::Log("ShowUIEnterName");
        }
    } else {
        LogRowFault(plot, "the line is not a story command", "the story stops here");
    }
}

// ---- chapter end ----

int StoryHandler::NextChapter(int ch) const {
    auto* system = SystemController::instance;
    // The plain successor holds for books other than Offline1, and for Offline1 when no other new
    // story stage is found.
    int next = ch + 1;
    if (system && system->bookID == "Offline1" && PlayFabTitleDataManager::instance) {
        if (auto* zone = PlayFabTitleDataManager::instance->ReadStageMapArrangementData("zone_main_001")) {
            // Only a story stage's number is a chapter; the battles between chapters are not.
            for (const auto& id : zone->stageID) {
                if (id.find("_story") == std::string::npos) continue;
                const auto number = StageNumber(id);
                if (!number) {
                    Debug::LogError("Stage " + id + " of zone_main_001 has no number; it is passed over");
                    continue;
                }
                // The chapter now ending must be excluded by number: EndChapter marks its stage
                // finished only after this call, so it may still count as new.
                if (*number != ch && StagesManager::instance && StagesManager::instance->IsStageNew(id)) {
                    next = *number;
                    break;
                }
            }
        }
    }
    // After the last chapter the index stays there: with a maximum of 12, chapter 12 gives 13 and
    // then 12.
    if (system && next > system->maxhapterID) next = system->maxhapterID;
    return next;
}

void StoryHandler::EndChapter() {
    auto* system = SystemController::instance;
    if (!system) {
        Debug::LogError("The chapter end needs the system controller");
        return;
    }
    BgmHandler::Instance()->FadeOutBgm();
    SfxHandler::Instance()->FadeOutSfx();
    if (AudioManager::instance) AudioManager::instance->PlayHomePageBGM();
    system->_doneStory = true;
    const int ch = system->GetChapterID();
    const std::string& book = system->bookID;
    const int next = NextChapter(ch);  // read before the resume key goes

    const std::string plotKey = book + "_Plot_Chapter_" + std::to_string(ch);
    // A stored 0 makes ResumeRow start the chapter from the top the next time.
    StoryPrefs::SetInt(plotKey, 0);
    Debug::Log("ClearRecordPlotID : " + plotKey + " Plot ID : 0");
    StoryPrefs::DeleteKey(book + "_Watching_Chapter" + std::to_string(ch));

    StoryPrefs::SetInt(book + "_ChapterIndex", next);
    Debug::Log(" Save Game Chapter Record : " + book + "_ChapterIndex : " + std::to_string(next));

    const std::string maxKey = book + "_MaximumFinishedChapter";
    // The maximum only rises: replaying chapter 3 with 5 stored leaves 5. For Offline1 it is
    // frozen once the HalvgardStoryEnd key exists.
    if (Prefs::GetInt(maxKey, 0) < ch && (book != "Offline1" || !Prefs::HasKey("HalvgardStoryEnd")))
        StoryPrefs::SetInt(maxKey, ch);

    if (StagesManager::instance) StagesManager::instance->SetStageFinished(system->storyStageID, true);

    // Offline1 reports its stage id, other books their id and chapter, such as "Book_3".
    const std::string levelName = book == "Offline1" ? system->storyStageID : book + "_" + std::to_string(ch);
    if (FirebaseManager::instance)
        FirebaseManager::instance->LogEvent("level_end", {{"level_name", levelName}, {"success", "Finish"}});
    if (PlayFabAnalyticsManager::instance) PlayFabAnalyticsManager::instance->Story(system->storyStageID, "done");

    if (book == "Offline_AffectionRewardDialogue") {
        if (StagesManager::instance) StagesManager::instance->SetStageAffectionRewardClaimed(system->storyStageID, true);
        system->ShowBackHomeStagePageStoryMap = true;
        system->ShowBackHomeBookDetails = false;
        system->SaveGameRecordAndLoadScene();
        // This book goes straight back to the stage map, so the tutorial step, the ad and the end
        // panel below are left out.
        return;
    }
    if (TutorialManager::instance) TutorialManager::instance->ProgressTutorialIfActive("EnterStory", 3);
    if (AdMobManager::instance && !AdMobManager::instance->IsInterstitialAdReady(1))
        AdMobManager::instance->CreateAndLoadInterstitialAd(1);
    if (GameAndEndHandler::instance) GameAndEndHandler::instance->ShowEndChapter();
    // Only a stored 0 counts; a key never written reads -1 and takes the other branch.
    if (Prefs::GetInt("AIChatTutorialComplete", -1) == 0) {
        system->ShowBackHomeBookDetails = false;
        system->ShowBackHomeStagePageStoryMap = false;
    } else {
        // Exactly one of the two pages is asked for: the stage map for Offline1, the book details
        // for the rest.
        system->ShowBackHomeStagePageStoryMap = book == "Offline1";
        system->ShowBackHomeBookDetails = book != "Offline1";
    }
}

// ---- resume saves ----

void StoryHandler::SaveRecordPlotID(SystemController*, int chapterID) { WritePlotRecord(chapterID, 0); }

// Records the row before the current one, so row 8 is saved as 7 and a resume takes that row in
// again.
void StoryHandler::SaveRecordMessagePlotID(SystemController*, int chapterID) { WritePlotRecord(chapterID, -1); }

void StoryHandler::WritePlotRecord(int chapterID, int offset) {
    // Corrects plotIndex_ itself, not just the saved number; the inner max keeps the bounds in
    // order when there are no rows.
    plotIndex_ = std::clamp(plotIndex_, 0, std::max(plotCount() - 1, 0));
    // At row 0 with an offset of -1 this is -1, which ResumeRow raises to 0 when it reads the key.
    const int index = plotIndex_ + offset;
    const std::string key = bookId_ + "_Plot_Chapter_" + std::to_string(chapterID);
    Debug::Log("SaveRecordPlotID : " + key + " Plot ID : " + std::to_string(index));
    StoryPrefs::SetInt(key, index);
}

}  // namespace Tavrek::Story
