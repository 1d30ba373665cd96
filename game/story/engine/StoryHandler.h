#pragma once
// The story scene's interpreter. So far only the chapter start's part of the loading: the
// story-handler job and one download job per asset kind, and the reading-position saves.
// Playing the rows comes with the interpreter itself.
#include <string>

#include "engine/core/Task.h"
#include "game/foundation/startup/SceneSingleton.h"

class SystemController;

namespace Tavrek::Story {

class StoryHandler : public Tavrek::Utility::SceneSingleton<StoryHandler> {
public:
    // Asset kinds downloaded at the start of a chapter: characters, backgrounds, props, icons,
    // visual effects, music, sound effects.
    static int requireDownloadAssetsHandlerCount() { return 7; }

    const std::string& bookId() const { return bookId_; }
    int plotIndex() const { return plotIndex_; }
    // Rows of the chapter being played (0 until its script is loaded).
    int plotCount() const { return plotCount_; }
    bool started() const { return started_; }

    // Starts the chapter of SystemController's chapter id; closes the story-handler job and,
    // with nothing registered for download, every story download job.
    engine::Task<> StartStory(std::string bookId);
    // The resume row: plotIndex, clamped to the rows and kept, under bookId_Plot_Chapter_N.
    void SaveRecordPlotID(SystemController* systemController, int chapterID);
    // The same with the row before the current one.
    void SaveRecordMessagePlotID(SystemController* systemController, int chapterID);
    // A story handler already exists in the loaded scenes (none is created).
    static bool Exists();

private:
    // Clamps plotIndex to the rows, then writes plotIndex + offset.
    void WritePlotRecord(int chapterID, int offset);
    std::string bookId_;
    int plotIndex_ = 0;
    int plotCount_ = 0;
    bool started_ = false;
};

}  // namespace Tavrek::Story
