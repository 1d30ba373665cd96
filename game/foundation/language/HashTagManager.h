#pragma once
// The short hashtag texts of the books, for the first two languages.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/scene/Component.h"

// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
class HashTagManager : public engine::Component {
public:
    struct hashTagStruct {
        std::string id;                    // a book id
        std::vector<std::string> hashTag;  // [0] language 0, [1] language 1
    };

    // Configured entries; moved into the two maps when the manager starts, then emptied.
    std::vector<hashTagStruct> hashTags;
    std::unordered_map<std::string, std::string> hashTagsDict;
    std::unordered_map<std::string, std::string> hashTagsDict_1;
    static HashTagManager* instance;

    // The book's hashtag in the current language; empty (and logged) when there is none.
    std::string GetHashTag(const std::string& id);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
