/*
 * Finds or makes a character's record, readies its figure and plays moves and expressions on it. A
 * story row enters at OnPlotExecute, passes through PlayRow and Lookup, and ends in
 * ChangeExpression and MoveCharacter; other handlers call the public operations directly.
 * onSceneCharacter is the figure the stage currently counts as present, and playerCharacter is the
 * one the style commands dress. Both point into records, so a record must stay in place while they
 * refer to it. A figure has to be prepared before it is moved or animated, since preparation binds
 * its skeleton data.
 */
#include "game/story/characters/CharactersHandler.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/layout/Screen.h"
#include "game/foundation/story/SystemController.h"
#include "game/story/characters/CharacterNames.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/engine/dispatch/RowFault.h"

namespace Tavrek::Story {

using engine::Debug;
using engine::Format;
using engine::Prefs;
using engine::Vector3;

namespace {

const std::string& BookId() { return StoryHandler::Instance()->bookId(); }
int Chapter() { return SystemController::instance ? SystemController::instance->GetChapterID() : 0; }

Plot Row(std::string line, std::string expression = {}) {
    Plot plot;
    plot.Line = std::move(line);
    plot.Expression = std::move(expression);
    return plot;
}

// Does nothing without a skeleton, so a fade whose figure has gone runs out harmlessly.
void SetTint(engine::SkeletonAnimation* ani, float r, float g, float b, float a) {
    if (auto* skeleton = ani ? ani->skeleton() : nullptr) skeleton->color = {r, g, b, a};
}

}  // namespace

// The format sets the separators: "{0}/{1}/{2}_Clothes" in book "B", chapter 3, for "Player" gives
// "B/3/Player_Clothes".
std::string CharactersHandler::ChapterKey(const char* format, const std::string& name) const {
    return Format(format, BookId(), Chapter(), name);
}

// ---- registry ----

void CharactersHandler::Register(const std::string& bookId, const std::string& assetName) {
    // A name with variables in braces stands for several names, so each form it can take is
    // checked. One refused form refuses the whole registration.
    std::vector<std::string> forms{assetName};
    if (assetName.find_first_of("{}") != std::string::npos)
        forms = ChoiceVarFunction::ReturnAllOptionsPlotLine(assetName, bookId);
    for (const auto& form : forms) {
        // A form that still holds braces is not a final name yet and is passed over here;
        // LoadContent and Lookup check the final name again.
        if (form.find_first_of("{}") != std::string::npos || CharacterNames::IsSafe(form)) continue;
        Debug::LogWarning("Character name refused: " + assetName);
        return;
    }
    AddressableAssetHandler::Register(bookId, assetName);
}

// Null data is replaced by a stand-by skeleton, the player's or the general one, chosen by the
// exact name "Player".
void CharactersHandler::CreateAsset(Character& character, std::shared_ptr<CharacterSpineData> characterSpineData) {
    if (!characterSpineData) characterSpineData = character.name == "Player" ? m_tempPlayerSkeleton : m_tempCharSkeleton;
    character.asset = std::move(characterSpineData);
}

// A refused key and a failed load both give nullptr rather than an exception.
engine::Task<std::shared_ptr<CharacterSpineData>> CharactersHandler::LoadContent(std::string key) {
    if (!CharacterNames::IsSafe(key)) co_return nullptr;
    auto handle = engine::Addressables::LoadAssetAsync(key, engine::ContentKind::Skeleton);
    co_await handle->Task();
    auto skeleton = handle->Result<engine::SkeletonData>();
    if (!skeleton) {
        Debug::LogWarning("Character " + key + " did not load: " + handle->OperationException());
        co_return nullptr;
    }
    auto data = std::make_shared<CharacterSpineData>();
    data->name = key;
    data->skeletonDataAsset = std::move(skeleton);
    co_return data;
}

// Tries the registered record, then the run-time list, and last makes a new list entry from the
// built-in resource, so callers need not test for null. The only wait comes before the list
// search, so on one thread two lookups of a name cannot both add it.
engine::Task<Character*> CharactersHandler::Lookup(std::string name, ResourceLog resourceLog, const char* foundLog) {
    Character* character = co_await Get(name);
    if (character && !character->asset) CreateAsset(*character, nullptr);  // the stand-by skeleton
    if (!character)
        for (auto& c : _characterList)
            if (c.name == name) {
                character = &c;
                break;
            }
    if (!character) {
        // Adding at the end of a deque leaves existing elements where they are, which keeps the
        // Character pointers held elsewhere valid.
        Character& made = _characterList.emplace_back();
        made.name = name;
        made.assetKey = name;
        const std::string path = "Offline1/" + name + "/CharacterSpineData_" + name;
        // A refused name still gets its record, only without an asset, so later lookups find it in
        // the list and do not try again.
        if (CharacterNames::IsSafe(name)) {
            made.asset = CharacterSpineData::LoadResource(path);
            if (resourceLog == ResourceLog::Warning) Debug::LogWarning(" Character ResourceLoad : " + path);
            else if (resourceLog == ResourceLog::Plain) Debug::Log(" Character ResourceLoad : " + path);
        } else {
            Debug::LogError("Character name refused: " + name);
        }
        character = &made;
    }
    if (foundLog) Debug::Log(foundLog + name);
    co_return character;
}

engine::Task<Character*> CharactersHandler::GetAnyCharacter(std::string _chName) {
    co_return co_await Lookup(std::move(_chName), ResourceLog::Warning, "Get(characterName) : ");
}

// Readies the figure in steps that can be repeated: components are fetched only while not yet
// held, and a valid skeleton is not built again. The position, however, returns to outer-left on
// each call.
void CharactersHandler::PrepareFigure(Character& character, Prepare mode) {
    engine::GameObject& figure = character.instance();
    if (mode != Prepare::LoadRecord) figure.SetName(character.name);
    if (!character.m_skeletonAni.get()) character.m_skeletonAni = figure.GetComponent<engine::SkeletonAnimation>();
    figure.transform().SetPosition(Anchor(0));
    // Sorting order and playerCharacter are set only on the call that first fetches the renderer.
    // Order 1 goes to characters other than the player.
    if (!character.m_meshRenderer.get()) {
        character.m_meshRenderer = figure.GetComponent<engine::MeshRenderer>();
        if (mode != Prepare::LoadRecord && character.name != "Player" && character.m_meshRenderer.get())
            character.m_meshRenderer->sortingOrder = 1;
        if (mode == Prepare::JustChange && character.name == "Player") playerCharacter = &character;
    }
    // The data must be assigned before Initialize, which builds the skeleton from it.
    if (auto* ani = character.m_skeletonAni.get(); ani && !ani->valid()) {
        ani->skeletonDataAsset = character.skeletonData();
        ani->Initialize(true);
    }
}

engine::Task<> CharactersHandler::ShowCharacter(std::string characterName, std::string expression, std::string line) {
    const std::string name = ChoiceVarFunction::ReturnCharName(characterName, BookId());
    // Someone already on stage is not brought in again; only the expression changes.
    if (IsCharacterOnScene(name)) {
        Debug::Log("顯示人物時----!!!!!----ChangeExpression : " + expression);
        co_await ChangeExpression(onSceneCharacter, Row({}, expression));
        co_return;
    }
    Character* character = co_await Lookup(name, ResourceLog::Plain, "Get(characterName) : ");
    PrepareFigure(*character, Prepare::Show);
    // Other characters wear the clothes recorded for this chapter, or "clothes1". An error while
    // dressing is dropped so that the figure still enters.
    if (name != "Player") {
        try {
            if (auto* skeleton = character->skeleton()) {
                const int clothes = Prefs::GetInt(ChapterKey("{0}/{1}/{2}_Clothes", name), 1);
                skeleton->SetSkin("clothes" + std::to_string(clothes));
                // The ears and tail go together: they are touched only if both slots exist, shown
                // when the setting is 1 and emptied otherwise.
                if (skeleton->FindSlot("VornEar") && skeleton->FindSlot("VornTail")) {
                    const bool ears = Prefs::GetInt(CharacterNames::Prefix(name) + "accessoriesEars", 0) == 1;
                    skeleton->SetAttachment("VornEar", ears ? "VornEar" : "");
                    skeleton->SetAttachment("VornTail", ears ? "VornTail" : "");
                }
            }
        } catch (const std::exception&) {
        }
    }
    Plot move = Row(line);
    move.Actor = name;
    move.Type = "@Command";
    // The line is played as a move, so a line of several words leaves the figure where it is and
    // only the expression follows.
    co_await MoveCharacter(character, move);
    co_await ChangeExpression(character, Row({}, expression));
}

// Readies the figure at outer-left for dressing, without bringing it on stage or changing
// onSceneCharacter.
engine::Task<> CharactersHandler::JustChangeCharacterClothes(std::string characterName, std::string, std::string) {
    Character* character = co_await Lookup(std::move(characterName), ResourceLog::Plain, "Get(characterName) : ");
    PrepareFigure(*character, Prepare::JustChange);
}

// Makes the loaded character the player character whatever its name, unless it is already on
// stage.
engine::Task<> CharactersHandler::LoadRecordCharacter(std::string characterName) {
    if (IsCharacterOnScene(characterName)) co_return;
    Character* character = co_await Lookup(characterName, ResourceLog::Plain, "Load(characterName) : ");
    PrepareFigure(*character, Prepare::LoadRecord);
    playerCharacter = character;
}

bool CharactersHandler::IsCharacterOnScene(const std::string& characterName) const {
    return onSceneCharacter && onSceneCharacter->name == characterName;
}

// ---- positions ----

int CharactersHandler::ScreenShapeBand(int width, int height) {
    // The exact comparisons work because 0.625, 0.5625 and 0.5 have exact float values: 1080 by
    // 1920 gives 0.5625, band 2. The other bands need ranges: 1080 by 2280 gives about 0.4737,
    // band 5. Ratios between the ranges, and wide screens such as 0.75, fall to band 0.
    const float r = static_cast<float>(width) / static_cast<float>(height);
    if (r == 0.625f) return 1;
    if (r == 0.5625f) return 2;
    if (r == 0.5f) return 3;
    if (r >= 0.485f && r <= 0.49f) return 4;
    if (r >= 0.47f && r <= 0.475f) return 5;
    if ((r >= 0.46f && r <= 0.465f) || (r >= 0.45f && r <= 0.459f) || r <= 0.449f) return 6;
    return 0;
}

// An index out of range or an empty entry gives the origin instead of failing.
Vector3 CharactersHandler::Anchor(size_t index) const {
    if (index < m_positions.size())
        if (auto* t = m_positions[index].get()) return t->position();
    return {};
}

Vector3 CharactersHandler::GetPosition(const std::string& position) const {
    // Labels match in any letter case. Only "left" and "right" depend on the screen shape; the
    // others are scene anchors.
    const std::string label = engine::ToLowerInvariant(position);
    const auto band = static_cast<size_t>(ScreenShapeBand(engine::Screen::width(), engine::Screen::height()));
    if (label == "outer-left") return Anchor(0);
    if (label == "left") return band < m_positionsXLV3s.size() ? m_positionsXLV3s[band] : Vector3{};
    if (label == "middle") return Anchor(2);
    if (label == "right") return band < m_positionsXRV3s.size() ? m_positionsXRV3s[band] : Vector3{};
    if (label == "outer-right") return Anchor(4);
    Debug::LogError("Unrecognized position label.");
    return {};
}

// ---- moves ----

engine::Task<> CharactersHandler::SingleMove(Character* character, const char* move) {
    // MoveCharacter throws on null, so this test is what lets HideCharacter be called on an empty
    // stage.
    if (!character) co_return;
    co_await MoveCharacter(character, Row(move));
}

engine::Task<> CharactersHandler::HideCharacter() { co_await SingleMove(onSceneCharacter, "leaves"); }
engine::Task<> CharactersHandler::HideCharacter(Character* character) { co_await SingleMove(character, "leaves"); }
engine::Task<> CharactersHandler::SuperHideCharacter(Character* character) { co_await SingleMove(character, "superLeaves"); }
engine::Task<> CharactersHandler::LeavesCharacterLeft(Character* character) { co_await SingleMove(character, "leavesLeft"); }
engine::Task<> CharactersHandler::LeavesCharacterMID(Character* character) { co_await SingleMove(character, "leavesMid"); }
engine::Task<> CharactersHandler::ChangeSkinMoveCharacterML(Character* character) { co_await SingleMove(character, "midLeft"); }
engine::Task<> CharactersHandler::ChangeSkinMoveCharacterMR(Character* character) { co_await SingleMove(character, "midRight"); }
engine::Task<> CharactersHandler::ChangeSkinMoveCharacterMID(Character* character) { co_await SingleMove(character, "midmidmid"); }

// Plays one named move and returns when its slide has ended; entry fades run on by themselves. An
// unknown name moves nothing.
engine::Task<> CharactersHandler::MoveCharacter(Character* character, Plot plot) {
    if (!character) throw std::invalid_argument("MoveCharacter needs a character");
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, BookId());
    const auto words = StoryText::Words(plot.Line);
    engine::GameObject& figure = character->instance();
    if (!character->m_skeletonAni.get()) character->m_skeletonAni = figure.GetComponent<engine::SkeletonAnimation>();
    if (!character->m_meshRenderer.get()) character->m_meshRenderer = figure.GetComponent<engine::MeshRenderer>();
    // Either the record's name or the figure's own name can mark the player.
    const bool player = CharacterNames::IsPlayerName(character->name) || CharacterNames::IsPlayerName(figure.name());
    if (player) playerCharacter = character;
    // A move is a single word once variables are replaced. Longer lines stop here, after
    // playerCharacter has been updated.
    if (words.size() > 1) co_return;
    const std::string& move = words[0];

    // Code that runs after a wait reaches the figure through this reference and tests it, in case
    // the figure has gone by then.
    engine::Ref<engine::GameObject> figureRef = &figure;
    engine::Transform& t = figure.transform();
    auto fadeIn = [&] { StartRoutine(FadeInCharacter(character->m_skeletonAni, moveInDuration)); };
    auto strongFadeOut = [&] { StartRoutine(StronglyFadeOutCharacter(character->m_skeletonAni, 0.375f)); };
    // A scaleX of -1 mirrors the figure, which is how one drawing can face either way.
    auto enter = [&](float scaleX, const char* label) {
        figure.SetActive(true);
        t.localScale = {scaleX, 1, 1};
        fadeIn();
        t.SetPosition(GetPosition(label));
        onSceneCharacter = character;
    };
    // Picks the exit side: from x 0.4 up it is outer-right, below that outer-left. The comparison
    // in double keeps the float 0.4f, slightly above 0.4, on the right.
    auto outerByX = [&] { return static_cast<double>(t.position().x) >= 0.4 ? Anchor(4) : Anchor(0); };
    auto deactivate = [figureRef] {
        if (auto* go = figureRef.get()) go->SetActive(false);
    };
    engine::Tween slide;
    bool sliding = false;
    auto slideTo = [&](float x, float duration) {
        slide = engine::TweenMoveX(t, x, duration);
        sliding = true;
    };

    if (move == "enters" || move == "entersLeft" || move == "entersRight" || move == "nonPlayerEnters") {
        // The figure on stage must finish leaving first, because the end of its slide clears
        // onSceneCharacter, which enter then sets.
        co_await HideCharacter();
        // The player stands left and others right. With "entersRight" the player stands mirrored
        // on the right, and others unmirrored on the left.
        if (move == "enters") enter(1, player ? "left" : "right");
        else if (move == "entersLeft") enter(player ? 1.f : -1.f, player ? "left" : "right");
        else if (move == "entersRight") enter(player ? -1.f : 1.f, player ? "right" : "left");
        else enter(1, "left");
    } else if (move == "entersMidLeft") {
        enter(player ? 1.f : -1.f, player ? "left" : "right");
    } else if (move == "entersMidRight") {
        enter(player ? -1.f : 1.f, player ? "right" : "left");
    } else if (move == "entersMid") {
        // The middle entry shows the figure five percent larger; "leaves" sets the scale back to
        // 1.
        figure.SetActive(true);
        t.SetPosition(GetPosition("middle"));
        fadeIn();
        t.localScale = {1.05f, 1.05f, 1.05f};
        onSceneCharacter = character;
    } else if (move == "leaves") {
        t.localScale = {1, 1, 1};
        slideTo(outerByX().x, moveOutDuration);
        slide.OnComplete([this, deactivate] {
            deactivate();
            onSceneCharacter = nullptr;
        });
    } else if (move == "leavesLeft") {
        strongFadeOut();
        slideTo(Anchor(0).x, 1.f);
        slide.OnComplete([this, deactivate] {
            deactivate();
            onSceneCharacter = nullptr;
        });
        co_await engine::Delay(375);
        deactivate();
        if (auto* go = figureRef.get()) go->transform().localScale = {1, 1, 1};
        onSceneCharacter = nullptr;
    } else if (move == "leavesMid") {
        strongFadeOut();
        // Matches the 0.375 s fade, so the figure is switched off about when it has become
        // transparent.
        co_await engine::Delay(375);
        deactivate();
        if (auto* go = figureRef.get()) go->transform().localScale = {1, 1, 1};
        onSceneCharacter = nullptr;
    } else if (move == "superLeaves") {
        t.SetPosition(outerByX());
        figure.SetActive(false);
    } else if (move == "midLeft" || move == "midRight") {
        t.SetPosition(Anchor(2));
        slideTo((move == "midLeft" ? Anchor(0) : Anchor(4)).x, 0.5f);
    } else if (move == "midmidmid") {
        // Comes in from the side opposite to where it stands: at outer-right, within about 0.00001
        // units, it jumps to outer-left first; from anywhere else it starts at outer-right.
        t.SetPosition((t.position() - Anchor(4)).sqrMagnitude() < 1e-10f ? Anchor(0) : Anchor(4));
        slideTo(Anchor(2).x, 0.5f);
    }
    // Holds the caller until the slide has ended, so awaited moves play one after another.
    if (sliding)
        while (slide.IsActive() && slide.IsPlaying()) co_await engine::Yield();
}

// ---- fades ----

engine::Routine CharactersHandler::FadeInCharacter(engine::Ref<engine::SkeletonAnimation> _skeleton, float _time) {
    // Ten steps brighten the figure from 0.75 to 0.975 and its alpha from 0.9 to 0.99, then the
    // full tint is set. With 0.5 s each step lasts 0.05 s.
    for (int i = 0; i < 10; ++i) {
        const float c = 0.75f + 0.025f * static_cast<float>(i);
        SetTint(_skeleton.get(), c, c, c, 0.9f + 0.01f * static_cast<float>(i));
        co_await engine::WaitForSeconds(_time / 10);
    }
    SetTint(_skeleton.get(), 1, 1, 1, 1);
}

engine::Routine CharactersHandler::FadeOutCharacter(engine::Ref<engine::SkeletonAnimation> _skeleton, float _time) {
    for (int i = 0; i < 10; ++i) {
        // Falls only from 1 to 0.775 over the steps; the last drop to 0 is made at once after
        // them.
        const float c = 1 - 0.025f * static_cast<float>(i);
        SetTint(_skeleton.get(), c, c, c, c);
        co_await engine::WaitForSeconds(_time / 10);
    }
    SetTint(_skeleton.get(), 0, 0, 0, 0);
}

engine::Routine CharactersHandler::StronglyFadeOutCharacter(engine::Ref<engine::SkeletonAnimation> _skeleton, float _time) {
    for (int i = 0; i < 5; ++i) {
        // The alpha runs 1, 0.9, 0.8, 0.7, 0.6 and then drops to 0; over 0.375 s each step lasts
        // 0.075 s.
        SetTint(_skeleton.get(), 1, 1, 1, 1 - 0.1f * static_cast<float>(i));
        co_await engine::WaitForSeconds(_time / 5);
    }
    SetTint(_skeleton.get(), 1, 1, 1, 0);
}

// ---- expressions ----

engine::Task<> CharactersHandler::ChangeExpression(Character* character, Plot plot) {
    // Errors are logged and not passed on, so a failed expression cannot stop a move that follows
    // it.
    try {
        if (!character) throw std::invalid_argument("no character");
        std::string e = engine::ToLowerInvariant(plot.Expression);
        const std::string key = ChapterKey("{0}_{1}_{2}_LastExpression", character->name);
        const std::string last = Prefs::GetString(key, "idle");
        // An empty expression means the last one of this chapter: after "smile", an empty row
        // plays "smile" again.
        if (Prefs::HasKey(key) && e.empty()) e = last;
        // The name is stored before the animation is looked for, so it is kept even if the
        // skeleton lacks it. "idle" as the first expression is not stored, being the default
        // already.
        if (last != e) {
            Debug::Log("Save " + key);
            StoryPrefs::SetString(key, e);
        }
        if (e.empty()) {
            Debug::LogWarning(Format(" '{0}' No Emotion!", e));
            e = "idle";
        }
        Debug::Log("Character " + character->name + " change expression " + e);
        engine::GameObject& figure = character->instance();
        if (!character->m_skeletonAni.get()) character->m_skeletonAni = figure.GetComponent<engine::SkeletonAnimation>();
        auto* ani = character->m_skeletonAni.get();
        if (!ani || !ani->valid()) throw std::runtime_error("the figure has no skeleton");
        // Keeps a running loop from starting over when the same expression comes again.
        if (ani->AnimationName() == e) {
            Debug::Log("Character " + character->name + " is already playing expression " + e + ", no need to change");
            co_return;
        }
        if (ani->skeleton()->data()->FindAnimation(e)) {
            ani->loop = true;
            ani->SetAnimationName(e);
            ani->AnimationState()->SetAnimation(1, e, true);
            // Advances the animation by 0.1 s at once instead of waiting for the next update.
            ani->Update(0.1f);
        } else {
            Debug::LogWarning("Character " + character->name + ": animation " + e + " not found");
        }
    } catch (const std::exception& ex) {
        Debug::LogWarning(std::string("ChangeExpression: ") + ex.what());
    }
}

// ---- rows ----

void CharactersHandler::OnPlotExecute(Plot& plot) {
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, BookId());
    if (engine::ToLowerInvariant(plot.Type) != "command") return;
    // Drops the leading character of the actor: "@Player" becomes "Player".
    const std::string name = plot.Actor.empty() ? std::string() : plot.Actor.substr(1);
    const std::string verb = StoryText::Words(plot.Line)[0];
    // An unknown name goes on to PlayRow even without a verb of this handler, so that its record
    // is loaded ahead of use.
    if (!IsRowVerb(verb) && Known(name)) return;  // another handler's row, its name looked up before
    PlayRow(name, &plot, verb).Forget();
}

// "changes" counts as a verb although PlayRow has no action for it: such a row only looks up the
// character and steps on.
bool CharactersHandler::IsRowVerb(const std::string& verb) {
    return verb == "enters" || verb == "leaves" || verb == "superLeaves" || verb == "changes";
}

bool CharactersHandler::Known(const std::string& name) const {
    // A registered record decides by itself: without an asset it is not known yet, even if the
    // run-time list has the same name.
    for (const auto& c : m_loadedAssets)
        if (c.name == name) return c.asset != nullptr;
    for (const auto& c : _characterList)
        if (c.name == name) return true;
    return false;
}

engine::Task<> CharactersHandler::PlayRow(std::string name, Plot* plot, std::string verb) {
    Character* character = co_await Lookup(name, ResourceLog::None, nullptr);
    // Returns without NextRow, since stepping on belongs to the handler that plays the row.
    if (!IsRowVerb(verb)) co_return;
    std::string failure;
    try {
        if (verb == "enters") {
            // Tested here because ChangeExpression would only log the lack of a skeleton and let
            // the row carry on.
            if (!character->skeletonData()) throw std::runtime_error("it has no skeleton data");
            // The expression is set before the move, so the figure already wears it when it
            // appears.
            co_await ChangeExpression(character, *plot);
            co_await MoveCharacter(character, *plot);
        } else if (verb == "leaves") {
            co_await HideCharacter(character);
        } else if (verb == "superLeaves") {
            co_await SuperHideCharacter(character);
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) LogRowFault(*plot, "character " + character->name + " cannot " + verb + " (" + failure + ")");
    // Outside the try block, so a row steps on once whether its verb succeeded or threw.
    NextRow();
}

}  // namespace Tavrek::Story
