#pragma once
// The story scene (the cast's placeholder skeletons are in the test's content folder) and ways to
// run the characters' tasks on the virtual clock.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/FileUtil.h"
#include "engine/ui/layout/Screen.h"
#include "game/story/characters/CharactersHandler.h"
#include "tests/game/story/engine/StoryFixture.h"

namespace story_test {

using Tavrek::Story::Character;
using Tavrek::Story::CharactersHandler;

class CharactersFixture : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        engine::Screen::SetResolution(1080, 1920);
    }
    // A chapter of rows {Type, Actor, Line, Expression} (Expression optional).
    void WriteRows(const std::vector<std::vector<std::string>>& rows, int chapter = 1) {
        nlohmann::json json = nlohmann::json::array();
        for (size_t i = 0; i < rows.size(); ++i)
            json.push_back({{"id", static_cast<int>(i)}, {"Type", rows[i][0]}, {"Actor", rows[i][1]}, {"Line", rows[i][2]},
                            {"Expression", rows[i].size() > 3 ? rows[i][3] : ""}});
        const std::string folder = content_.Path() + "/resources/Offline1/0";
        engine::FileUtil::CreateDirectory(folder);
        engine::FileUtil::WriteAllText(folder + "/" + std::to_string(chapter) + ".json", json.dump());
    }
    // Boots the story on a one-row chapter and starts it, so that the book and chapter are set.
    void BootOnStage() {
        WriteRows({{"dialog", "narrator", "Hello"}});
        BootStory();
        Start();
        ASSERT_TRUE(RunUntil([] { return !shown.empty(); }, 5));
    }
    static CharactersHandler& chars() { return *CharactersHandler::Instance(); }

    // Runs the task to its end on the virtual clock and gives its result.
    template <class T>
    T Await(engine::Task<T> task, double limit = 10) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, limit)) << "the task did not finish";
        return task.Result();
    }
    Character* Get(const std::string& name) { return Await(chars().GetAnyCharacter(name)); }
    // A character made ready off stage (its figure built), as the style commands do.
    Character* Ready(const std::string& name) {
        Await(chars().JustChangeCharacterClothes(name, "natural", "enters"));
        return Get(name);
    }

    static engine::Skeleton& SkeletonOf(Character* c) { return *c->skeleton(); }
    // The attachment a slot shows ("" when empty, "?" when the slot is missing).
    static std::string Shows(Character* c, const std::string& slot) {
        auto* s = c->skeleton()->FindSlot(slot);
        if (!s) return "?";
        return s->attachment ? s->attachment->name : "";
    }
    static std::string SkinOf(Character* c) { return c->skeleton()->skin() ? c->skeleton()->skin()->name() : ""; }
    static engine::Vector3 PositionOf(Character* c) { return c->instance().transform().position(); }
    static bool Visible(Character* c) { return c->instance().activeSelf(); }
    static engine::Color TintOf(Character* c) { return c->skeleton()->color; }
};

}  // namespace story_test
