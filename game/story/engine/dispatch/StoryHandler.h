#pragma once
// The story scene's interpreter. StartStory loads the chapter script, registers the assets its
// rows name, downloads them into the story download jobs (one per kind of
// assets/StoryAssetKinds.h) and finds the resume row; the first row plays once the loading
// screen has closed. Rows are then dispatched one at a time:
// onPlotExecute reaches every handler, the owner of the row's keyword acts and calls
// NextPlot(1) as its last act. A step taken inside a handling plays the next row before later
// subscribers see the current one, so handlers read the row they are given. The rows waiting
// on their steps are kept on the heap, so a run of rows that do not wait leaves the stack flat.
//
// The interpreter owns "@tag" (a label that passes on) and "@story" (jumps, the chapter end,
// the player-name prompt).
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/tasks/Event.h"
#include "engine/core/tasks/Task.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/dispatch/Story.h"

class SystemController;

namespace Tavrek::Story {

class StoryHandler : public Tavrek::Utility::SceneSingleton<StoryHandler> {
public:
    // Asset kinds downloaded at the start of a chapter, one loading job each (StoryAssetKinds).
    static int requireDownloadAssetsHandlerCount();
    // The first row found to play is moved back this far when it is a choice or clothes row.
    static constexpr int kFirstPlotChoiceRewind = 4;

    // Raised once per played row, subscribers in subscription order.
    engine::Event<Plot&> onPlotExecute;

    Story* m_story() const { return story_.get(); }
    const std::string& bookId() const { return bookId_; }
    int plotIndex() const { return plotIndex_; }
    // A row of this chapter has been played (the resume row is settled).
    bool playedARow() const { return playedARow_; }
    // Rows of the chapter being played (0 until its script is loaded).
    int plotCount() const;
    Plot* currentPlot();
    // The current row (not the following one) unless it is the last row; none on the last row.
    Plot* nextPlot();

    // Loads, registers and starts a chapter of SystemController's chapter id (runs on its own).
    engine::Task<> StartStory(std::string bookId, std::shared_ptr<Story> story = nullptr);
    void NextPlot(int plots);
    // Plays the first row once the loading screen has closed.
    engine::Task<> FirstNextPlot(int plots);
    // Play goes on with the row after plotId. A jump to a row already jumped to since the last row
    // that waits (rows playing inside one another) would loop for good: it is logged and play stops.
    void JumpTo(int plotId);
    void JumpToStay(int plotId);
    // The first row at startFrom or later whose Actor and Line match (lower-cased); none if absent.
    // Answered from an index of the chapter's rows built at the first search. Rows change after
    // loading only through ChoiceVarFunction::ReturnPlotLine, which leaves a line without "{" or
    // "}" as it is: rows with one are indexed by Actor alone and their Line compared as it stands.
    Plot* FindPlot(const std::string& actor, const std::string& line, int startFrom);
    void OnPlotExecute(Plot& plot);
    // The resume row: plotIndex, clamped to the rows and kept, under bookId_Plot_Chapter_N.
    void SaveRecordPlotID(SystemController* systemController, int chapterID);
    // The same with the row before the current one.
    void SaveRecordMessagePlotID(SystemController* systemController, int chapterID);
    // Developer skip: the next step lands on the last row.
    void SkipStory() { plotIndex_ = 9999; }
    void JumpStory(int plot) { plotIndex_ = plot; }
    // Downloads every kind's registered assets in turn, then plays the first row.
    engine::Task<> DownloadAssets();
    // At every chapter start: dresses the player's figure (and the book's second player-look
    // character) in the saved look and hides it off stage, and shows the saved caller icons.
    engine::Task<> LoadCharacterRecord();
    // On a resume (num > 0): shows the chapter's saved background, music and visual effect again.
    engine::Task<> LoadBackgoundRecord(int num);
    // Rows dispatched inside one another at this moment.
    int dispatchDepth() const { return depth_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RegisterPlots(const std::string& bookId);
    void RegisterPlot(Plot& plot, int index, const std::string& bookId);
    void RegisterChoiceVar(const Plot& plot, const std::string& bookId);
    int ResumeRow(const std::string& key) const;
    // The index stepping from `from` lands on: over rows with an empty Type, clamped; -1 when
    // there is none to play.
    int StepFrom(int from) const;
    // Plays the row and the rows it steps to, until one waits.
    void Play(int index);
    void FlushPending();
    void Begin(int index, size_t base);
    // Calls the top waiting row's next handler; false when it has no more.
    bool Step();
    void Finish();
    void StoryCommand(Plot& plot);
    void EndChapter();
    int NextChapter(int chapter) const;
    // Clamps plotIndex to the rows, then writes plotIndex + offset.
    void WritePlotRecord(int chapterID, int offset);
    struct PlayerLook {
        int skin = 1, clothes = 1, hair = 1, necklace = 1, earrings = 1, bracelet = 1, waistTattoo = 1, armTattoo = 1,
            legTattoo = 1;
    };
    static PlayerLook ReadPlayerLook();
    // Dresses playerCharacter in the look and hides it; nothing when there is none.
    static engine::Task<> DressPlayerCharacter(PlayerLook look, bool commandClothesChangeNow);
    std::shared_ptr<Story> story_;
    std::string bookId_;
    int plotIndex_ = 0;
    bool playedARow_ = false;
    // Rows whose dispatch began and has not ended, counting those waiting_ holds only as levels.
    int depth_ = 0;
    // A row being dispatched: its handlers as at its start, the next to call (then the
    // interpreter's own, then none), what stopped it, and the levels of depth it stands for.
    struct Dispatch {
        Plot* plot = nullptr;
        engine::Event<Plot&>::Snapshot handlers;
        size_t next = 0;
        std::string error;
        int levels = 1;
    };
    std::vector<Dispatch> waiting_;
    // Inside Play's loop, a step waits here until the handler that took it returns.
    bool stepping_ = false;
    int pending_ = -1;
    // Rows jumped to in the chain of rows playing inside one another.
    std::vector<int> chainJumps_;
    int faultSubscription_ = 0;
    std::set<std::string> builtInSpeakers_;
    // FindPlot's index: row numbers in order, by lower-cased Actor and Line (rows that keep their
    // Line) or by lower-cased Actor alone (rows whose Line may be rewritten); rebuilt when the
    // rows are not the ones it was built from.
    struct RowIndex {
        const Plot* rows = nullptr;
        size_t count = 0;
        std::unordered_map<std::string, std::vector<int>> fixed, rewritable;
    };
    const RowIndex& Index();
    RowIndex index_;
};

}  // namespace Tavrek::Story
