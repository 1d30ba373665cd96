#pragma once
// The story fixture with a content catalogue of small media of the test's own and the time at
// which every row was played.
#include <map>
#include <string>
#include <utility>

#include "engine/core/time/Time.h"
#include "tests/game/story/engine/StoryFixture.h"
#include "tests/support/ContentSandbox.h"

namespace story_test {

class MediaFixture : public StoryFixture {
protected:
    void BootMedia(const std::vector<Row>& rows, int chapter = 1) {
        WriteChapter(rows, chapter);
        BootStory(chapter);
        testing_support::ContentSandbox sandbox(assets_.Path());
        sandbox.AddBundle("media", "0000aa01", 0, true);
        for (const char* name : {"bg_a", "bg_b", "req_a", "icon_ronin", "icon_player", "icon_Player"})
            sandbox.AddEntry(name, "sprite", "media", std::string(name) + ".png", testing_support::ContentSandbox::Png(4, 4));
        for (const auto& [name, length] : {std::pair{"bgm_a", 90.f}, {"bgm_b", 60.f}, {"sfx_a", 30.f}, {"sfx_b", 30.f}})
            sandbox.AddEntry(name, "audio", "media", std::string(name) + ".wav", "RIFF", length);
        sandbox.Install();
        story().onPlotExecute.Add([this](Plot& plot) { playedAt[plot.id] = engine::Time::timeAsDouble(); });
    }
    bool RunUntilPlayed(int id, double limit = 5) {
        return RunUntil([&] { return playedAt.contains(id); }, limit);
    }
    // Seconds from the start of row `from` to the start of row `to`.
    double Gap(int from, int to) { return playedAt.at(to) - playedAt.at(from); }
    static std::string ChapterKey(const std::string& name) { return "Offline1/1/" + name; }

    std::map<int, double> playedAt;
    testing_support::TempFolder assets_;
};

}  // namespace story_test
