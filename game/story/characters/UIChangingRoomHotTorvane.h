#pragma once
// The avatar dress-up room, held by the main screen. So far: its background download, queued on
// the home download queue into the start-up's dress-up job when it is created.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class UIChangingRoomHotTorvane : public engine::Component {
public:
    static UIChangingRoomHotTorvane* instance;
    // Addressable key of the player's room background (editor data; none configured yet).
    std::string MCBGName;

    struct Item {
        int index = 0;
    };
    struct Category {
        std::string name;
        std::vector<Item> items;
    };
    // The clothes categories in display order (editor data).
    std::vector<Category> clothesCategories;
    // The list of a type (the list itself); so far only "clothes" is known, any other type warns
    // "No type <type> found" and gives an empty list.
    std::vector<Category>& GetCategories(const std::string& _type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Category> noCategories_;
};
