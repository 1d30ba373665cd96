// CharactersHandler's appearance operations: outfit, chest, face and skin, hair and the six
// accessories, each in guarded groups, and the records of the player's look.
#include <exception>
#include <functional>
#include <initializer_list>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "game/foundation/story/SystemController.h"
#include "game/story/characters/CharacterNames.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"

namespace Tavrek::Story {

using engine::Debug;
using engine::Format;
using engine::Prefs;

namespace {

// The common entry to the skeleton. It throws instead of returning null, so a missing character or
// skeleton ends the caller's guarded group.
engine::Skeleton& SkeletonOf(Character* character) {
    if (!character) throw std::invalid_argument("no character");
    auto* skeleton = character->skeleton();
    if (!skeleton) throw std::runtime_error("character " + character->name + " has no built skeleton");
    return *skeleton;
}

// Turns a refused attachment into an exception, so the remaining steps of the same group are
// skipped.
void Attach(Character* character, const std::string& slot, const std::string& attachment) {
    engine::Skeleton& skeleton = SkeletonOf(character);
    if (!skeleton.SetAttachment(slot, attachment)) throw std::runtime_error(skeleton.lastError());
}

// Works through the slots in order; the first failure leaves the later ones untouched.
void Empty(Character* character, std::initializer_list<const char*> slots) {
    for (const char* slot : slots) Attach(character, slot, "");
}

// Shows the new attachments at once (a zero step of the animation).
void Finish(Character* character) {
    // Called only for its exceptions: once it returns, both the character and its animation
    // component are known to exist, which the next line relies on.
    SkeletonOf(character);
    character->m_skeletonAni->Update(0.f);
}

// Runs one guarded group; false when it failed (the failure is swallowed).
bool Guard(const std::function<void()>& group, bool logError = false) {
    // Nothing is rolled back: steps done before the exception stay in effect. Only exceptions
    // derived from std::exception are caught.
    try {
        group();
        return true;
    } catch (const std::exception& e) {
        if (logError) Debug::LogError(e.what());
        return false;
    }
}

std::string N(int n) { return std::to_string(n); }

// No character counts as not being the player, so callers may pass null.
bool IsPlayer(Character* character) { return character && CharacterNames::IsPlayerName(character->name); }

// Outfit 3 with tone 2 asks for the attachment "Chest3_2". When that group fails at any step, the
// second group attaches the one called "null" instead.
void SetChest(Character* character, int outfit, int tone) {
    if (Guard([&] {
            Empty(character, {"Chest"});
            const std::string a = Format("Chest{0}_{1}", outfit, tone);
            Debug::Log("Chest Number : " + a);
            Attach(character, "Chest", a);
            Finish(character);
        }))
        return;
    Guard([&] {
        Empty(character, {"Chest"});
        // "null" is an attachment's name here, not a null pointer.
        Attach(character, "Chest", "null");
    });
}

}  // namespace

// Puts on the outfit's skin, then the matching chest, then records the choice. Style 3 selects the
// skin "clothes3". The chest is touched only if the skin group succeeded; the record has a group
// of its own and does not depend on it.
engine::Task<> CharactersHandler::ChangeClothes(Character* character, int styleNum, bool commandClothesChangeNow) {
    const bool skinSet = Guard([&] {
        engine::Skeleton& skeleton = SkeletonOf(character);
        skeleton.SetSkin(skeleton.data()->FindSkin("clothes" + N(styleNum)));
        const std::string otherKey = StoryHandler::Instance()->bookId() + "playerOtherName";
        // The player's look also belongs to the character whose name is stored as the other name
        // for this book.
        const bool playerLook = character->name == "Player" ||
                                (Prefs::HasKey(otherKey) && Prefs::GetString(otherKey) == character->name);
        if (!playerLook && commandClothesChangeNow) {
            // Resetting the slots replaces attachments set one by one, such as hair and
            // accessories, so a figure with the player's look is spared.
            skeleton.SetSlotsToSetupPose();
            Finish(character);
        }
    });
    // The chest must fit both the outfit and the saved skin tone; tone 0 is used when none is
    // saved.
    if (skinSet) SetChest(character, styleNum, Prefs::GetInt("PlayerfaceAndSkinDefault", 0));
    Guard([&] {
        if (!character) throw std::invalid_argument("no character");
        Debug::Log("ChangeClothes => character.name : " + character->name);
        // This leaves only the guarded group, not the whole function.
        if (!IsPlayer(character)) return;
        // The outfit is kept per book and chapter: book id "b1" and chapter 3 give
        // "b1/3/Player_Clothes". Without a system controller the chapter is 0.
        const std::string key = Format("{0}/{1}/Player_Clothes", StoryHandler::Instance()->bookId(),
                                       SystemController::instance ? SystemController::instance->GetChapterID() : 0);
        StoryPrefs::SetInt(key, styleNum);
        Debug::Log("Save " + key + " Number : " + N(styleNum));
    });
    co_return;
}

// Empties all hair slots before attaching anything, so a part that the new style lacks does not
// linger from the old one. Each small group fails alone and silently, which lets a style have only
// some of the parts.
engine::Task<> CharactersHandler::ChangeHair(Character* character, int styleNum) {
    const std::string n = N(styleNum);
    Guard([&] { Empty(character, {"hair", "hair_back"}); });
    Guard([&] { Empty(character, {"hair_first_mid", "hair_second_mid"}); });
    Guard([&] { Empty(character, {"L_hair_first_mid", "L_hair_second_mid"}); });
    Guard([&] { Empty(character, {"L_hair_first_mid2"}); });
    Guard([&] { Empty(character, {"R_hair_mid", "R_hair_mid_A"}); });
    Guard([&] { Empty(character, {"hair1A", "hair1B"}); });
    // In a pair the order counts: if the first attachment is refused, the second is not tried.
    // Style 4 asks for "hair4" and "hair_back4", without the underscore that the other hair names
    // have before the number.
    Guard([&] {
        Attach(character, "hair", "hair" + n);
        Attach(character, "hair_back", "hair_back" + n);
    });
    Guard([&] {
        Attach(character, "hair_first_mid", "hair_first_mid_" + n);
        Attach(character, "hair_second_mid", "hair_second_mid_" + n);
    });
    Guard([&] {
        Attach(character, "L_hair_first_mid", "L_hair_first_mid_" + n);
        Attach(character, "L_hair_second_mid", "L_hair_second_mid_" + n);
    });
    Guard([&] { Attach(character, "L_hair_first_mid2", "L_hair_first_mid2_" + n); });
    Guard([&] {
        Attach(character, "R_hair_mid", "R_hair_mid_" + n);
        Attach(character, "R_hair_mid_A", "R_hair_mid_A_" + n);
    });
    Guard([&] {
        Attach(character, "hair1A", "hair1A_" + n);
        Attach(character, "hair1B", "hair1B_" + n);
    });
    // One update after all groups shows the hair in a single step, and it runs even when some
    // parts were refused.
    Guard([&] { Finish(character); });
    // Only the player's own figure records the player's look.
    if (IsPlayer(character)) {
        StoryPrefs::SetInt("PlayerhairDefault", styleNum);
        Debug::Log("Save PlayerhairDefault Number : " + n);
    }
    co_return;
}

// Replaces the skin-dependent parts of body and face. Unlike ChangeHair, it logs each failing
// group after the chest, but still goes on to the next one.
engine::Task<> CharactersHandler::ChangeSkinColor(Character* character, int styleNum) {
    const std::string n = N(styleNum);
    SetChest(character, 0, Prefs::GetInt("PlayerfaceAndSkinDefault", 1));
    const bool logged = true;
    // Only the eyelids are emptied beforehand; the other slots go straight to their new
    // attachment.
    Guard([&] { Empty(character, {"L_Lower_eyelid", "L_upper_eyelid", "R_Lower_eyelid", "R_upper_eyelid"}); }, logged);
    Guard([&] {
        // Some names take an underscore before the number and some do not: style 2 gives "BODY2"
        // but "face_hadow_2". They must match the skeleton data exactly.
        Attach(character, "BODY", "BODY" + n);
        Attach(character, "face_hadow", "face_hadow_" + n);
    }, logged);
    Guard([&] {
        Attach(character, "L_eye", "L_eye_" + n);
        Attach(character, "R_eye", "R_eye_" + n);
    }, logged);
    Guard([&] {
        // Eyelid attachments are named after their slot, so style 2 puts "L_upper_eyelid_2" into
        // "L_upper_eyelid".
        for (const char* slot : {"L_Lower_eyelid", "L_upper_eyelid", "R_Lower_eyelid", "R_upper_eyelid"})
            Attach(character, slot, std::string(slot) + "_" + n);
    }, logged);
    Guard([&] {
        Attach(character, "left_eyebrow", "left_eyebrow_" + n);
        Attach(character, "right_eyebrow", "right_eyebrow_" + n);
    }, logged);
    Guard([&] {
        Attach(character, "mouth_dw", "mouth_dw_" + n);
        Debug::Log(n + "styleNum");
        Attach(character, "mouth_up", "mouth_up_" + n);
    }, logged);
    Guard([&] {
        Attach(character, "closed_eye_lids", "closed_eye_lids" + n);
        Attach(character, "closed_eye_L", "closed_eye_L" + n);
        Attach(character, "Blush", "Blush" + n);
        Debug::Log(n + "styleNum");
    }, logged);
    Guard([&] { Attach(character, "white_eye", "white_eye" + n); }, logged);
    Guard([&] { Finish(character); }, logged);
    // With a null character the groups above merely fail; this line is what reports it to the
    // caller. ChangeHair and ChangeAccessory let null pass quietly.
    if (!character) throw std::invalid_argument("ChangeSkinColor needs a character");
    if (IsPlayer(character)) {
        StoryPrefs::SetInt("PlayerfaceAndSkinDefault", styleNum);
        Debug::Log("Save PlayerfaceAndSkinDefault Number : " + n);
    }
    co_return;
}

// Shared by the six accessories. Necklace 5 puts "necklace_5" into the slot "Necklace" and, for
// the player, saves 5 under "PlayernecklaceDefault". The text arguments are kept as bare pointers,
// so they must outlive the task; the callers pass literals.
engine::Task<> CharactersHandler::ChangeAccessory(Character* character, int styleNum, const char* slot,
                                                  const char* prefix, const char* type) {
    Guard([&] {
        // Emptying first means that an unknown style leaves the slot bare instead of showing the
        // previous item.
        Empty(character, {slot});
        Attach(character, slot, prefix + N(styleNum));
    });
    Guard([&] { Finish(character); });
    if (IsPlayer(character)) {
        const std::string key = std::string("Player") + type + "Default";
        StoryPrefs::SetInt(key, styleNum);
        Debug::Log("Save " + key + " Number : " + N(styleNum));
    }
    co_return;
}

// The slot starts with a capital, while the attachment prefix and the type used in the saved key
// start in lower case.
engine::Task<> CharactersHandler::ChangeNecklace(Character* c, int n) { co_await ChangeAccessory(c, n, "Necklace", "necklace_", "necklace"); }
engine::Task<> CharactersHandler::ChangeEarrings(Character* c, int n) { co_await ChangeAccessory(c, n, "Earrings", "earrings_", "earrings"); }
engine::Task<> CharactersHandler::ChangeBracelet(Character* c, int n) { co_await ChangeAccessory(c, n, "Bracelet", "bracelet_", "bracelet"); }
engine::Task<> CharactersHandler::ChangeWaistTattoo(Character* c, int n) { co_await ChangeAccessory(c, n, "WaistTattoo", "waistTattoo_", "waistTattoo"); }
engine::Task<> CharactersHandler::ChangeArmTattoo(Character* c, int n) { co_await ChangeAccessory(c, n, "ArmTattoo", "armTattoo_", "armTattoo"); }
engine::Task<> CharactersHandler::ChangeLegTattoo(Character* c, int n) { co_await ChangeAccessory(c, n, "LegTattoo", "legTattoo_", "legTattoo"); }

}  // namespace Tavrek::Story
