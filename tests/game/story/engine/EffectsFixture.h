#pragma once
// The story scene with its effects, on a content folder whose catalogue lists two effect
// pictures and a camera override, and the game time at which each row was played.
#include <map>

#include "engine/core/time/Time.h"
#include "engine/io/FileUtil.h"
#include "tests/game/story/engine/StoryFixture.h"
#include "tests/support/PngBytes.h"

namespace story_test {

class EffectsFixture : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        const std::string folder = content_.Path() + "/addressables";
        engine::FileUtil::CreateDirectory(folder + "/fx");
        engine::FileUtil::WriteAllText(folder + "/fx/a.png", testing_support::PngBytes(2, 2, 10));
        engine::FileUtil::WriteAllText(folder + "/fx/b.png", testing_support::PngBytes(2, 2, 90));
        engine::FileUtil::WriteAllText(folder + "/fx/cg.json", R"({"clips": {"CG": {"length": 2, "loop": false}}})");
        engine::FileUtil::WriteAllText(folder + "/catalogue.json", R"({
  "bundles": {"fx": {"hash": "00000000", "size": 0, "local": true}},
  "entries": [
    {"key": "vfx_a", "kind": "sprite", "bundle": "fx", "file": "fx/a.png"},
    {"key": "vfx_b", "kind": "sprite", "bundle": "fx", "file": "fx/b.png"},
    {"key": "Offline1/cg_test", "kind": "animatoroverride", "bundle": "fx", "file": "fx/cg.json"}
  ]})");
    }

    // Writes and boots the chapter, starts it and records when each row plays.
    void Play(const std::vector<Row>& rows) {
        Load(rows);
        Begin();
    }
    void Load(const std::vector<Row>& rows) {
        WriteChapter(rows);
        BootStory();
    }
    void Begin() {
        story().onPlotExecute.Add([this](Plot& plot) { playedAt[plot.id] = engine::Time::timeAsDouble(); });
        Start();
    }
    // Runs until the row has played (false after limit seconds).
    bool RunUntilPlayed(int row, double limit = 10) {
        return RunUntil([&] { return playedAt.count(row) > 0; }, limit);
    }
    // Seconds between the plays of two rows.
    double Between(int from, int to) { return playedAt.at(to) - playedAt.at(from); }

    static constexpr double kFrame = 1.0 / 60.0;
    std::map<int, double> playedAt;
};

}  // namespace story_test
