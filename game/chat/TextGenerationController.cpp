/*
 * Turns a raw reply into saved chat records and chat bubbles. ResponderText is the way in: it
 * cleans the reply with ReplaceAsterisks, looks for provider error phrases in the cleaned text,
 * cuts the rest with TextSplitter and hands the pieces in order to the live save and the screen.
 * The cleaner writes exactly the "<i>...</i>" runs the splitter searches for, so the two have to
 * change together. Records are filed under the save's nowCharNAme, while bubbles carry
 * firo_character_name. Save, screen and language manager are singletons that may be null, and the
 * work for a missing one is skipped.
 */
#include "game/chat/TextGenerationController.h"

#include <array>

#include "engine/core/time/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Strings.h"
#include "game/chat/DefinitionManager.h"
#include "game/chat/SendAndDisplayMessage.h"
#include "game/chat/UserDataProcessor.h"
#include "game/foundation/language/MultiLanguageManager.h"

using engine::Debug;

TextGenerationController* TextGenerationController::instance = nullptr;

namespace {

// Two readers use this key with different defaults: ChatLanguageIndex takes a missing value as
// empty and answers 0, LanguageFunction writes "English" into its sentence.
constexpr const char* kLanguageKey = "AIChatLanguage";

// One hit anywhere in the cleaned text replaces the whole reply. The search runs after
// ReplaceAsterisks, so an entry holding a double quote, a "<" or the whole word "user" would no
// longer match what the cleaner leaves.
const std::array<const char*, 9> kProviderErrors = {
    "Rate limit reached", "请管理员配置密钥~", "Service Unavailable.", "向量解析失败了!", "app_id错误!",
    "未找到对应的渠道!", "app_id或secret错误!", "openai",
    "Your account is not active, please check your billing details on our website."};

const std::array<const char*, 4> kRefusals = {
    "I'm sorry, but I can't continue the text for you in that direction.", "Sorry, but I can't assist with that request.",
    "Sorry, but I can't continue the text for you.", "Sorry, but I'm not able to help with that request."};

// Order matters, since each pass works on the result of the one before. The longer forms come
// first: were "user" handled before "The user" or "{user}", a player called Ann would read "The
// Ann" or "{Ann}".
const std::array<const char*, 14> kUserPlaceholders = {"{player}", "{Player}", "The user", "The User", "the user",
                                                       "the User", "{User}", "{user}", "[User]", "[user]",
                                                       "<User>", "<user>", "User", "user"};

// Brackets mark both ends of these, so a plain substring replacement is enough and no word check
// is needed.
const std::array<const char*, 6> kNamePlaceholders = {"{Name}", "{name}", "<Name>", "<name>", "[Name]", "[name]"};

const std::array<const char*, 32> kExplicit = {
    "explicit", "strong language", "fuck", "shit", "bitch", "bastard", "asshole", "dick",
    "cunt", "piss", "crap", "damn", "bollocks", "wanker", "slut", "whore",
    "motherfucker", "bullshit", "prick", "twat", "douche", "jackass", "dumbass", "arse",
    "bloody hell", "goddamn", "son of a bitch", "cock", "pussy", "tits", "nude", "porn"};

// Bytes from 0x80 up belong to non-ASCII characters in UTF-8 and count as part of a word, so
// "user" directly beside an accented or Chinese character is left alone. The unsigned parameter
// matters: isalnum is undefined for negative values.
bool IsWordByte(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// Every whole-word occurrence of from replaced: an end of from that is a letter or digit must not
// touch another one, so "user" in "users" stays.
std::string ReplaceWhole(const std::string& text, const std::string& from, const std::string& to) {
    // An empty search text has no first or last character to test, and it would be found at the
    // same position again and again, so the loop below would not end.
    if (from.empty()) return text;
    // An end that is punctuation needs no boundary: "You:" is matched in "You:hi", but not in
    // "ThankYou:hi", because just its first end is a word character.
    const bool wordStart = IsWordByte(static_cast<unsigned char>(from.front()));
    const bool wordEnd = IsWordByte(static_cast<unsigned char>(from.back()));
    std::string out;
    size_t pos = 0;
    while (true) {
        size_t at = text.find(from, pos);
        while (at != std::string::npos) {
            const bool startOk = !wordStart || at == 0 || !IsWordByte(static_cast<unsigned char>(text[at - 1]));
            const size_t end = at + from.size();
            const bool endOk = !wordEnd || end >= text.size() || !IsWordByte(static_cast<unsigned char>(text[end]));
            if (startOk && endOk) break;
            // A refused hit moves the search on by one byte while pos stays, so the skipped text
            // is still copied later. With "user" to "Ann" in "users user", the hit at 0 fails on
            // the "s", the hit at 6 passes, and the result is "users Ann".
            at = text.find(from, at + 1);
        }
        if (at == std::string::npos) break;
        out.append(text, pos, at - pos);
        out += to;
        // The search goes on behind the occurrence in the source text. The replacement went to out
        // and is not scanned in this pass, so a replacement that contains the search text cannot
        // loop.
        pos = at + from.size();
    }
    out.append(text, pos, std::string::npos);
    return out;
}

// The local time of a chat record, "yyyyMMddHHmmss".
std::string RecordTime() { return engine::DateTime::Now().ToString("yyyyMMddHHmmss"); }

// Fetched anew by each method that needs it; null while no UserDataProcessor exists, which callers
// have to check.
UserData* LiveSave() { return UserDataProcessor::instance ? &UserDataProcessor::instance->userData : nullptr; }

}  // namespace

void TextGenerationController::Awake() { instance = this; }
void TextGenerationController::OnDestroy() {
    // Another controller may have taken the pointer in its Awake before this one is destroyed; the
    // comparison keeps that newer registration.
    if (instance == this) instance = nullptr;
}

int TextGenerationController::ChatLanguageIndex() {
    auto* language = MultiLanguageManager::instance;
    const std::string name = engine::Prefs::GetString(kLanguageKey, "");
    // No chat language is English; an empty name would match a language column the table leaves
    // empty, and every text would read empty.
    if (!language || name.empty()) return 0;
    return language->LanguageStringToIndex(name);
}

// Without the language manager the text is empty, so in ReplaceAsterisks a refusal phrase is
// replaced by nothing.
std::string TextGenerationController::ReadInChatLanguage(const std::string& key) {
    auto* language = MultiLanguageManager::instance;
    return language ? language->ReadContentInLanguage(key, ChatLanguageIndex()) : std::string();
}

// Uses the love level, not the points. A missing save or a character without an entry gives 0, so
// the sentence still holds a number.
std::string TextGenerationController::TemputureFunction() const {
    const auto* save = LiveSave();
    const int level = save ? save->ReadLoveLevel(save->nowCharNAme) : 0;
    return "Your current relationship score with the user is " + std::to_string(level) + ".";
}

std::string TextGenerationController::LanguageFunction() const {
    return "Use " + engine::Prefs::GetString(kLanguageKey, "English") + " as your primary language for the response.";
}

// A plain substring search without word boundaries: "cocktail" counts because it contains "cock".
// ResponderText uses the answer just to decide whether a reply is logged.
bool TextGenerationController::IsMessageExplicitContent(const std::string& text) const {
    for (const char* entry : kExplicit)
        if (text.find(entry) != std::string::npos) return true;
    return false;
}

// The steps build on each other: refusals, placeholders, removals, then the escaping of "<", and
// last the asterisks. The tags must come after the escaping, or they would be broken up too.
// "*smiles* Hi" ends as "<i>smiles</i>", a line break and " Hi".
std::string TextGenerationController::ReplaceAsterisks(const std::string& input) const {
    // Counted on the raw input, because the player name and localised texts inserted below may
    // bring asterisks of their own.
    size_t asterisks = 0;
    for (char c : input) asterisks += c == '*' ? 1 : 0;
    std::string text = input;
    if (!text.empty()) {
        const auto* save = LiveSave();
        const std::string playerName = save ? save->playerName : "";
        const std::string nowChar = save ? save->nowCharNAme : "";
        // Runs first, so the localised text put in here passes through the placeholder and removal
        // steps like the rest of the reply.
        for (const char* refusal : kRefusals)
            text = engine::ReplaceAll(text, refusal, ReadInChatLanguage("AIChat_CensoredMessage"));
        for (const char* placeholder : kUserPlaceholders) text = ReplaceWhole(text, placeholder, playerName);
        const std::string displayName =
            DefinitionManager::instance ? DefinitionManager::instance->ReadCharaterData(nowChar).characterName : "";
        for (const char* placeholder : kNamePlaceholders) text = engine::ReplaceAll(text, placeholder, displayName);

        const std::string characterKey = ReplaceNameString(firo_character_name);
        // A label made of an empty name would be a bare colon: such entries are left out.
        auto label = [](const std::string& name) { return name.empty() ? std::string() : name + ":"; };
        // Comes after the placeholders, which is why the player's own label is listed: for a
        // player called Ann, "User: hi" has become "Ann: hi" by now and loses "Ann:" here. An
        // empty label does no harm, since ReplaceWhole returns at once on an empty search text.
        // Blanks left at the ends of a piece are trimmed by the splitter.
        const std::vector<std::string> removals = {
            "Action Description:", "Dialogue response:", "You:", "User:", label(characterKey),
            "She remembers the previous conversation vividly,", " I remember our conversation.",
            "Is there anything else you'd like me to do for you?", "抱歉，您问的问题没有在知识库中体现。", "Rim: ",
            "Queen K: ", "What can I do for you today?", "Anything else you'd like to discuss?",
            "What brings you here today?", "How can I help you today?", "How can I assist you today?",
            "How may I please you today?", "What's on your mind?", "New Input: ",
            "(Note: This is a repeated action from the chat record.)", "How can Queen K assist you today?",
            "Anything else I can assist you with today?", "PROMPT:", label(playerName), label(nowChar),
            "I'll use a temperature of 0.9 for generating the response.", "Jun: ", "Aizen: ", "Ronin: ", "\"",
            "Is there anything else you'd like to chat about?",
            "So, let's continue our conversation and see where it leads us, shall we?"};
        for (const auto& removal : removals) text = ReplaceWhole(text, removal, "");
        // What the endpoint wrote is never read as a tag: each "<" is followed by a zero-width
        // space, which no tag name starts with.
        text = engine::ReplaceAll(text, "<", "<\u200B");
    }
    // Asterisks alternate into "<i>" and "</i>" + line break, as many as the reply held (all
    // when it held none).
    std::string out;
    out.reserve(text.size() + 16);
    size_t replaced = 0;
    bool open = true;
    for (size_t i = 0; i < text.size(); ++i) {
        // Stops converting after the counted number. If the reply held two asterisks and an
        // inserted name adds a third, the first two by position become tags and the last stays a
        // plain character.
        if (text[i] == '*' && (asterisks == 0 || replaced < asterisks)) {
            out += open ? "<i>" : "</i>\n";
            open = !open;
            ++replaced;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Works in two passes: the first cuts the input into italic runs and the text between them, the
// second trims each segment and splits the runs into sentences. A run with two sentences becomes
// two pieces, while plain text stays whole however many sentences it has.
std::vector<std::string> TextGenerationController::TextSplitter::SplitTextByTagsAndFullStop(const std::string& input) {
    static const std::string kOpen = "<i>", kClose = "</i>";
    // The segments of a split at "(<i>.*?</i>)": a run never spans a line break.
    std::vector<std::string> segments;
    // pos is the start of the text not yet put into a segment, search the place where the next
    // "<i>" is looked for. They differ after a run has been refused because of a line break.
    size_t pos = 0, search = 0;
    while (true) {
        size_t open = input.find(kOpen, search);
        if (open == std::string::npos) break;
        size_t close = input.find(kClose, open + kOpen.size());
        size_t lineEnd = input.find_first_of("\n\r", open + kOpen.size());
        // With no closing tag after this opening one there is none after a later one either, so
        // the rest goes out as plain text.
        if (close == std::string::npos) break;
        if (lineEnd != std::string::npos && lineEnd < close) {
            // Steps past this "<i>" without moving pos, so a later one may still pair with the
            // same closing tag. In "<i>a", line break, "<i>b</i>", the first part becomes plain
            // text and "<i>b</i>" a run.
            search = open + 1;
            continue;
        }
        segments.push_back(input.substr(pos, open - pos));
        segments.push_back(input.substr(open, close + kClose.size() - open));
        pos = search = close + kClose.size();
    }
    segments.push_back(input.substr(pos));

    std::vector<std::string> pieces;
    for (const auto& raw : segments) {
        const std::string segment = engine::Trim(raw);
        if (segment.empty()) continue;
        // The length test keeps the unsigned subtraction below from wrapping. "<i></i>" passes
        // with an empty inner text and is dropped.
        if (segment.size() >= kOpen.size() + kClose.size() && engine::StartsWith(segment, kOpen) &&
            engine::EndsWith(segment, kClose)) {
            const std::string inner = segment.substr(kOpen.size(), segment.size() - kOpen.size() - kClose.size());
            if (inner.empty()) continue;
            for (const auto& part : engine::Split(inner, ". ", true)) {
                const std::string sentence = engine::Trim(part);
                // Each sentence gets its own pair of tags, because it becomes a bubble by itself.
                if (!sentence.empty()) pieces.push_back(kOpen + sentence + kClose);
            }
        } else {
            pieces.push_back(segment);
        }
    }
    return pieces;
}

// Each piece is saved and shown as its own record and bubble, so a three-piece reply adds three
// chat records. useToken goes along with each of them, whereas the localised error message carries
// 0.
void TextGenerationController::ResponderText(const std::string& _output_Text, int useToken) {
    auto* screen = SendAndDisplayMessage::instance;
    auto* save = LiveSave();
    const std::string cleaned = ReplaceAsterisks(_output_Text);
    for (const char* error : kProviderErrors) {
        if (cleaned.find(error) == std::string::npos) continue;
        const std::string message = ReadInChatLanguage("AIChat_ErrorMessage");
        // The localised message is stored as the character's line in place of the reply, so the
        // chat history shows the same text as the bubble.
        if (save) save->SaveChatRecord(save->nowCharNAme, false, message, RecordTime());
        if (screen) {
            screen->AddText(message, firo_character_name, false, 0, true);
            screen->timer = 0;
            screen->CanaelAILoadingBubble();
        }
        Debug::Log("***Error Message Blocked, Replaced to: " + message);
        return;
    }
    const auto pieces = TextSplitter::SplitTextByTagsAndFullStop(cleaned);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto& piece = pieces[i];
        Debug::Log("***Split Text No." + std::to_string(i + 1) + ": " + piece);
        // Compares the whole piece, so a longer sentence that mentions these words passes. "Bad
        // gateway." can keep its full stop because plain text is not split at sentences. Pieces
        // before this one are already saved and shown.
        if (piece == "Internal server error" || piece == "Bad gateway.") {
            if (screen) {
                screen->ServerError(106);
                screen->CanaelAILoadingBubble();
                // The pieces handed on so far are the whole reply: the screen stops waiting for more.
                screen->EndOfReply();
            }
            return;
        }
        if (save) save->SaveChatRecord(save->nowCharNAme, false, piece, RecordTime());
        if (screen) {
            // The last argument is true for the final piece alone; with three pieces that is the
            // one at i = 2.
            screen->AddText(piece, firo_character_name, false, useToken, i + 1 == pieces.size());
            screen->timer = 0;
        }
    }
    if (!pieces.empty() && !IsMessageExplicitContent(currInput) && !IsMessageExplicitContent(cleaned))
        Debug::Log("***Saved AI Output: " + cleaned);
    // Stands outside the loop, so a reply that cleans down to nothing still ends the wait.
    SendAndDisplayMessage::waitAILoading = false;
}

// Takes one payload per line and skips lines without the prefix. The 5 is the length of "data:",
// so a blank after the colon stays at the front of the payload. Nothing is parsed here: a payload
// that is not JSON is passed on as well.
std::vector<std::string> TextGenerationController::SplitConcatenatedJson(const std::string& concatenatedJson) {
    std::vector<std::string> objects;
    for (const auto& raw : engine::Split(concatenatedJson, '\n')) {
        const std::string line = engine::Trim(raw);
        if (line.empty() || !engine::StartsWith(line, "data:")) continue;
        objects.push_back(line.substr(5));
        Debug::Log("***Json Object: " + objects.back());
    }
    return objects;
}

// Counts the changes from blank to non-blank, so runs of blanks count once: "a  b" gives 2. Text
// written without blanks, such as a Chinese sentence, counts as one word.
int TextGenerationController::WordCount(const std::string& text) {
    int count = 0;
    bool inWord = false;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (!blank && !inWord) ++count;
        inWord = !blank;
    }
    return count;
}
