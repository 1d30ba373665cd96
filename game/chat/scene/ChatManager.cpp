/*
 * Builds the contact rows from the character definitions and fills each with the newest line of
 * the chat save. `AddRow` makes a row, `NewestLine` supplies its text, and `UpdateChatText`
 * refreshes a listed row later through `FindRow`. The row's own methods are here too: a tap makes
 * its character current and then opens, loads and greets in that conversation.
 */
#include "game/chat/scene/ChatManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/media/images/Sprite.h"
#include "engine/text/Strings.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/chat/DefinitionManager.h"
#include "game/chat/scene/DialogPanel.h"
#include "game/chat/LoadChatRecord.h"
#include "game/chat/SendAndDisplayMessage.h"
#include "game/chat/scene/UICanvasManager.h"
#include "game/chat/UserDataProcessor.h"
#include "game/services/ChatEndpointTable.h"
#include "game/services/FirebaseManager.h"

ChatManager* ChatManager::instance = nullptr;

void ChatManager::Awake() { instance = this; }
void ChatManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// On false, `text` and `time` are left as they were, so callers pick their own placeholder or keep
// what the row shows. No save, an unknown character and an empty record list all end that way.
bool ChatManager::NewestLine(const std::string& characterName, std::string& text, std::string& time) {
    if (!UserDataProcessor::instance) return false;
    const auto& save = UserDataProcessor::instance->userData;
    const auto* character = save.Find(characterName);
    if (!character || character->chatRecordList.empty()) return false;
    const auto& newest = character->chatRecordList.back();
    // The replacement is made in the returned copy; the save keeps the placeholder, so a later
    // change of the player's name shows in old lines too.
    text = engine::ReplaceAll(newest.text, "olvenargit", save.playerName);
    time = newest.time;
    return true;
}

// Gives null when the template, the parent or the row component is missing, so callers check the
// result before use. Storing the row is left to the caller.
CharacterDataObject* ChatManager::AddRow(const std::string& characterName) {
    if (!rowTemplate || !rowParent) return nullptr;
    auto& go = engine::Instantiate(*rowTemplate, rowParent.get());
    go.SetName(characterName);
    go.SetActive(true);
    auto* row = go.GetComponent<CharacterDataObject>();
    if (!row) return nullptr;
    const auto* definitions = DefinitionManager::instance;
    if (definitions) {
        const auto& character = definitions->ReadCharaterData(characterName);
        if (row->characterIcon)
            row->characterIcon->sprite = std::make_shared<engine::Sprite>(character.icon, engine::Rect{0, 0, 128, 128});
        if (row->nameText) row->nameText->text = character.characterName;
    }
    // The key, not the shown name, is what `FindRow` compares and what a tap hands to the save.
    row->realName = characterName;
    row->ChangeTextColor();
    return row;
}

void ChatManager::Start() {
    if (!DefinitionManager::instance) return;
    for (const auto& character : DefinitionManager::instance->ReadCharacterDataList()) {
        auto* row = AddRow(character.characterRealName);
        if (!row) continue;
        charDataObjectList.emplace_back(row);
        std::string text, time;
        const bool has = NewestLine(character.characterRealName, text, time);
        if (row->lastChatText) row->lastChatText->text = has ? text : kNoRecordsText;
        if (row->lastTimeText) row->lastTimeText->text = has ? time : "";
    }
}

CharacterDataObject* ChatManager::FindRow(const std::string& characterName) const {
    for (const auto& row : charDataObjectList)
        if (row && row->realName == characterName) return row.get();
    return nullptr;
}

// With no row or no record it leaves the row's current text alone, unlike `Start`, which writes a
// placeholder.
void ChatManager::UpdateChatText(const std::string& characterName) {
    auto* row = FindRow(characterName);
    std::string text, time;
    if (!row || !NewestLine(characterName, text, time)) return;
    if (row->lastChatText) row->lastChatText->text = text;
    if (row->lastTimeText) row->lastTimeText->text = time;
}

// The new row is held in `matchedChar`; it is not added here to `charDataObjectList`, the list
// `FindRow` searches.
void ChatManager::MatchCharaterSpawnChat(const std::string& characterName) {
    auto* row = AddRow(characterName);
    if (!row) return;
    matchedChar = row;
    std::string text, time;
    const bool has = NewestLine(characterName, text, time);
    if (row->lastChatText) row->lastChatText->text = has ? text : kSayHiText;
    if (row->lastTimeText) row->lastTimeText->text = has ? time : "";
}

void CharacterDataObject::OnClickChooseCharacter() {
    SendAndDisplayMessage::aINameTemp = realName;
    // Must come before `OnDialogPanelOpen`, which reads the current character back from the save
    // to fill the header.
    if (UserDataProcessor::instance) UserDataProcessor::instance->userData.ChangeNowChar(realName);
    if (FirebaseManager::instance) FirebaseManager::instance->ChangeCharacter(realName);
    else ChatEndpointTable::ChangeCharacter(realName);
    if (DialogPanel::instance) DialogPanel::instance->OnDialogPanelOpen();
    if (UICanvasManager::instance) UICanvasManager::instance->EnterDialog();
    if (LoadChatRecord::instance) LoadChatRecord::instance->LoadData();
    if (SendAndDisplayMessage::instance) SendAndDisplayMessage::instance->FirstTimeTalk("hi");
}

void CharacterDataObject::ChangeTextColor() {
    if (!nameText) return;
    // An unset "darkMode" reads as 0 and gives black. The setting is read at the time of the call,
    // so a row already made keeps its colour until this runs again.
    nameText->color = engine::Prefs::GetInt("darkMode", 0) == 1 ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
}
