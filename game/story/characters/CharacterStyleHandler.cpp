/*
 * Turns the style rows of a chapter into calls on the characters handler. OnPlotExecute picks out
 * the commands it knows and starts Run, which finds the style number, awaits the matching
 * appearance operations and steps the story on once at the end. Only when the dress-up room has
 * opened does Run end without stepping. Stored numbers are found under keys joined from parts such
 * as book, chapter and character name, so a key's spelling must stay the same wherever it is
 * written and read. Commands that change clothes have the figure prepared first.
 */
#include "game/story/characters/CharacterStyleHandler.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/foundation/story/SystemController.h"
#include "game/story/characters/CharacterNames.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/characters/UIChangingRoomHotTorvane.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/engine/dispatch/StoryText.h"

namespace Tavrek::Story {

using engine::Debug;
using engine::Format;
using engine::Prefs;

namespace {

// Only commands listed here reach Run, so a new one needs both an entry here and a branch there;
// an entry without a branch would merely step to the next row.
const char* const kCommands[] = {"@styleselect",      "@hairassign",     "@clothesassign",     "@skinassign",
                                 "@clotheschangenow", "@userplayerskin", "@clothesassignwing"};

CharactersHandler& Characters() { return *CharactersHandler::Instance(); }
const std::string& BookId() { return StoryHandler::Instance()->bookId(); }
// With no SystemController the chapter is 0, so keys are still built, under chapter 0.
int Chapter() { return SystemController::instance ? SystemController::instance->GetChapterID() : 0; }
std::string SystemBookId() { return SystemController::instance ? SystemController::instance->bookID : std::string(); }

}  // namespace

void CharacterStyleHandler::Awake() {
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
}

void CharacterStyleHandler::OnPlotExecute(Plot& plot) {
    // Replaces the variables in the row itself, before the command test, so whoever reads the row
    // afterwards sees the replaced line.
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, BookId());
    if (!plot.IsCommand()) return;
    const std::string command = plot.Keyword();
    for (const char* c : kCommands)
        if (command == c) return Run(command, plot.Line).Forget();
}

// Started without being awaited, so it takes its strings by value: the caller's copies may be gone
// after the first suspension.
engine::Task<> CharacterStyleHandler::Run(std::string command, std::string line) {
    const auto words = StoryText::Words(line);
    const std::string& first = words[0];
    std::string failure;
    try {
        if (command == "@styleselect") {
            // A room that opened leaves the story waiting, hence the return past NextPlot. If
            // StyleSelect throws instead, the catch below lets the story step on.
            co_await StyleSelect(line);
            co_return;
        }
        CharactersHandler& characters = Characters();
        if (command == "@hairassign") {
            // The line's first word selects the record: "2" in book "B" reads "Bhair2", and style
            // 1 is worn when nothing is stored.
            const int n = Prefs::GetInt(BookId() + "hair" + first, 1);
            Debug::LogWarning("Get Player Hair Record For Assign " + BookId() + first + " , Style Number + : " + std::to_string(n));
            co_await characters.ChangeHair(characters.playerCharacter, n);
        } else if (command == "@clothesassign") {
            // Unlike the hair and skin keys, this one has no book id, so the record is shared by
            // all books.
            const int n = Prefs::GetInt("Playerclothes" + first, 1);
            Debug::Log("Get Player Clothes Record For Assign Player" + first + " , Style Number + : " + std::to_string(n));
            // Must come before the next line, because preparing the figure can set
            // playerCharacter, which is then passed on.
            co_await characters.JustChangeCharacterClothes("Player", {}, "enters");
            co_await characters.ChangeClothes(characters.playerCharacter, n, false);
        } else if (command == "@skinassign") {
            const int n = Prefs::GetInt(BookId() + first, 1);
            Debug::LogWarning("Get Player Skin Record For Assign " + BookId() + first + " , Style Number + : " + std::to_string(n));
            if (!characters.playerCharacter) throw std::runtime_error("there is no player character to dress");
            co_await characters.ChangeSkinColor(characters.playerCharacter, n);
        } else if (command == "@clotheschangenow") {
            co_await ClothesChangeNow(line);
        } else if (command == "@userplayerskin") {
            co_await UserPlayerSkin(line);
        } else if (command == "@clothesassignwing") {
            // Wing styles are the clothes numbers from 60 up: a stored 2 dresses clothes 62, and
            // no record gives 60.
            const int n = Prefs::GetInt(BookId() + first, 0);
            Debug::LogWarning("Get Player Clothes Record For Assign " + BookId() + first + " , Style Number + : " +
                              std::to_string(n) + "60");
            co_await characters.JustChangeCharacterClothes("Player", {}, "enters");
            co_await characters.ChangeClothes(characters.playerCharacter, n + 60, false);
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Reached after success and failure alike, so a failed command still leads to the one NextPlot
    // below.
    if (!failure.empty()) Debug::LogError(Format("{0} {1} failed: {2}; the story goes on", command, line, failure));
    StoryHandler::Instance()->NextPlot(1);
}

engine::Task<> CharacterStyleHandler::StyleSelect(std::string line) {
    // "face hair" gives the category "hair": the five characters of "face " are cut off and the
    // room opens on the face.
    const bool chooseFace = StoryText::Words(line)[0] == "face";
    // A line of only "face" opens the room on face and skin with every clothes category.
    const std::string category = chooseFace ? (line.size() > 5 ? line.substr(5) : std::string()) : line;
    // Awaited so that the figure on stage has left before the room appears.
    if (CharactersHandler::Exists()) co_await Characters().HideCharacter();
    // The page set on this handler wins; the room's own instance is the fallback.
    auto* room = changingRoomPage.get();
    if (!room) room = UIChangingRoomHotTorvane::instance;
    if (!room) throw std::runtime_error("the story has no changing room");
    room->EnableContainer(true, true, false, category, chooseFace);
}

engine::Task<> CharacterStyleHandler::ClothesChangeNow(std::string line) {
    const auto words = StoryText::Words(line);
    const std::string last = words.back();
    // All words but the last form the name, so names of several words work. A line of one word
    // serves as both name and style.
    const std::string name = words.size() == 1 ? last : StoryText::JoinFrom(std::vector<std::string>(words.begin(), words.end() - 1), 0);
    int number = 0;
    try {
        // "Player 3" gives style 3 directly. With "Player gown" the parse throws, and "gown"
        // becomes the end of a settings key whose stored number is used, or 1.
        number = StoryText::ParseInt(last);
    } catch (const std::exception&) {
        number = Prefs::GetInt(CharacterNames::Prefix(name) + "clothes" + last, 1);
    }
    Debug::Log("Call Clothes Change Now " + name);
    CharactersHandler& characters = Characters();
    co_await characters.JustChangeCharacterClothes(name, "natural", "enters");
    Character* character = co_await characters.GetAnyCharacter(name);
    co_await characters.ChangeClothes(character, number, true);
    // Stored only after the change succeeded. ShowCharacter reads this key to dress other
    // characters, and UserPlayerSkin reads it for the player.
    StoryPrefs::SetInt(Format("{0}/{1}/{2}_Clothes", BookId(), Chapter(), name), number);
}

engine::Task<> CharacterStyleHandler::UserPlayerSkin(std::string line) {
    const std::string name = engine::Trim(StoryText::Words(line)[0]);
    CharactersHandler& characters = Characters();
    co_await characters.JustChangeCharacterClothes(name, "natural", "enters");
    auto look = [](const char* type) { return Prefs::GetInt(std::string("Player") + type + "Default", 0); };
    // The whole look is read before the first change, so nothing the change operations store can
    // alter what is being copied. A part without a record is style 0.
    const int skin = look("faceAndSkin"), hair = look("hair"), necklace = look("necklace"), earrings = look("earrings"),
              bracelet = look("bracelet"), waist = look("waistTattoo"), arm = look("armTattoo"), leg = look("legTattoo");
    const int clothes = Prefs::GetInt(Format("{0}/{1}/Player_Clothes", BookId(), Chapter()), 1);
    co_await characters.ChangeSkinColor(co_await characters.GetAnyCharacter(name), skin);
    co_await characters.ChangeClothes(co_await characters.GetAnyCharacter(name), clothes, false);
    co_await characters.ChangeHair(co_await characters.GetAnyCharacter(name), hair);
    co_await characters.ChangeNecklace(co_await characters.GetAnyCharacter(name), necklace);
    co_await characters.ChangeEarrings(co_await characters.GetAnyCharacter(name), earrings);
    co_await characters.ChangeBracelet(co_await characters.GetAnyCharacter(name), bracelet);
    co_await characters.ChangeWaistTattoo(co_await characters.GetAnyCharacter(name), waist);
    co_await characters.ChangeArmTattoo(co_await characters.GetAnyCharacter(name), arm);
    co_await characters.ChangeLegTattoo(co_await characters.GetAnyCharacter(name), leg);
    // Comes last, so the name is recorded only when every part of the look was applied.
    StoryPrefs::SetString(SystemBookId() + "playerOtherName", name);
}

}  // namespace Tavrek::Story
