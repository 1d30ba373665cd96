#pragma once
// Affection with the three love interests (aizen, jun, ronin).
//
// Store: the points gained in chapter n by a character sit under "ch" + n + "_affection_" + name
// (lower-cased); the readers sum chapters 1 to 28. An affection row is applied once ever, by its
// key (the row's first word, global across books): "AffectionAdded_" + key. Writes go through the
// backed-up wrapper; the static operations work in any scene.
//
// Rows, each stepping on at once:
//   "@affection <key> <character> ... <amount>"   adds points once per key (the bar shows from/to)
//   "@affectionhold ..."                          the same, asking the bar to hold for its tutorial
//   "@affectiontips on <cost> <words...>" / "off" offers or withdraws a paid tip (diamonds, bought
//                                                 once per chapter and row, free after that)
//   "@affectionforcetips <choice index>"          the forced tips tutorial (first time only)
//   "@affectionaizen" / "@affectionjun" / "@affectionronin"  full-affection notice (first time only)
// A row that cannot be read is logged and the story steps on once. The tutorials' and notices'
// buttons stay locked for their first 5 s. The developer cheats (key P: 200 each, the add button:
// 210 each, all obtainable points of a chapter) work only in a developer build.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Routine.h"
#include "engine/core/tasks/Task.h"
#include "game/story/engine/dispatch/Plot.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Tavrek::Story {

class AffectionHandler : public engine::Component {
public:
    static inline AffectionHandler* instance = nullptr;
    // The characters, by index (the full-affection notices use it).
    static constexpr const char* kCharacters[] = {"aizen", "jun", "ronin"};
    static constexpr int kLastChapter = 28;
    static constexpr float kLockSeconds = 5.f;

    engine::Ref<engine::GameObject> affectionTipsIcon;
    engine::Ref<engine::GameObject> affectionTipsMsg;
    engine::Ref<engine::Text> affectionTipsMsgText;
    engine::Ref<engine::Text> affectionTipsCostText;
    engine::Ref<engine::GameObject> affectionTipsForce;
    engine::Ref<engine::GameObject> affectionTipsDescForce;
    engine::Ref<engine::GameObject> affectionForceP1;
    engine::Ref<engine::GameObject> affectionForceP2;
    engine::Ref<engine::GameObject> affectionForceP2Indicator;
    engine::Ref<engine::Button> enterP2Button;
    engine::Ref<engine::Button> affectionTipsButton;
    std::vector<engine::Ref<engine::GameObject>> affectionFull;
    bool paid = false;
    bool processing = false;
    int cost = 0;
    int plotNumberForRecord = 0;
    int chIndexForRecord = 0;

    // ---- the store ----
    static void AddAffection(int chapterIndex, const std::string& characterName, int affectionValue, bool forceHold);
    static bool ReadIsAddAffectionPlotAlreadyAdded(const std::string& plotId);
    static void SaveAddAffectionPlotId(const std::string& plotId);
    static int ReadCharacterAffectionPoint(const std::string& _characterName);
    static int ReadCharacterAffectionPointInChapter(const std::string& _characterName, int _chapter);
    static int ReadTotalAffectionPointInChapter(int _chapter);
    static int ReadChapterTotalObatinableAffection(const std::string& bookId, int chapterId, bool isOnline);
    // Zeroes the existing values of chapters _chapterIndex to 28 (all of them for -99).
    static void ResetAffection(int _chapterIndex);
    // Developer tool: applies every affection row of that chapter's script not applied yet, to the
    // current chapter, without hold, sound or particles.
    static engine::Task<> Debug_AddAllObtainableAffectionInChapter(std::string bookId, int chapterId, bool isOnline);

    // ---- the story scene ----
    void OnPlotExecute(Plot& plot);
    void EnableAffectionIcon(bool stat);
    void EnableAffectionTipsMsg(bool stat);
    bool AffectionTipsPaid() const;
    void PurchaseAffectionTips();
    void EnableForceTips(bool stat);
    bool ForceTipsSeen() const;
    void SeeForceTips();
    engine::Routine EnableForceTipsPage(int pageNumber);
    engine::Routine EnableForceTipsDesc(bool stat);
    engine::Routine EnableFullAffectionIcon(bool stat, int index);
    void CharacterAffectionShown(int index);
    bool ShownBeforeCharacterAffection(int index) const;
    void PlayAddAffectionParticleVfx();

    engine::Task<> ButtonBuyAffectionTips();
    void ButtonEnterAffectionForceTipP2();
    void ButtonAffectionForceTipsDescP2();
    void ButtonCloseFullAffection();
    void ButtonAddAffection();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AffectionRow(Plot& plot, const std::vector<std::string>& words, bool hold);
    void TipsRow(Plot& plot, const std::vector<std::string>& words);
    // The amount every character gets from a developer cheat, in the current chapter.
    static void AddToEveryone(int points);
    // The charge of the current tip; false (with the popup that says why) when it did not go through.
    engine::Task<bool> ChargeTip();
    engine::Button* DescButton() const;
    static engine::Button* CloseButton(engine::GameObject* notice);
};

}  // namespace Tavrek::Story
