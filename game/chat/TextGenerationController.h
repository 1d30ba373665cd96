#pragma once
// The chat scene's reply side: the current character and its endpoint, the two hints sent with
// every line, and the processing of a reply: clean-up (stock phrases and speaker labels out,
// refusals and provider errors replaced by localised texts, placeholders filled, asterisk actions
// turned into italics), splitting into bubble-sized pieces, saving and handing them to the screen.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"

class TextGenerationController : public engine::Component {
public:
    static TextGenerationController* instance;

    std::string firo_character_name;  // key of the character being chatted with
    std::string character_apiURL;     // its endpoint, from the endpoint table
    std::string currInput;            // editor text, read only by the log filter
    // Moves with every endpoint lookup; only the latest one's answer is applied.
    int endpointLookup = 0;

    // "Your current relationship score with the user is {level}."
    std::string TemputureFunction() const;
    // "Use {AIChatLanguage, default English} as your primary language for the response."
    std::string LanguageFunction() const;

    void ResponderText(const std::string& _output_Text, int useToken);
    std::string ReplaceAsterisks(const std::string& input) const;
    std::string ReplaceNameString(const std::string& inputString) const { return inputString; }
    bool IsMessageExplicitContent(const std::string& text) const;

    struct TextSplitter {
        // Italic runs "<i>...</i>" (on one line) are split at ". " into one piece per sentence;
        // other text is one piece per segment, trimmed; blank segments are dropped.
        static std::vector<std::string> SplitTextByTagsAndFullStop(const std::string& input);
    };

    // A streamed reply's "data:" lines, without the prefix.
    static std::vector<std::string> SplitConcatenatedJson(const std::string& concatenatedJson);
    static int WordCount(const std::string& text);

    // The chat language's index for localised texts ("AIChatLanguage", empty when missing).
    static int ChatLanguageIndex();
    static std::string ReadInChatLanguage(const std::string& key);

protected:
    void Awake() override;
    void OnDestroy() override;
};
