#pragma once
// The avatar dress-up room, held by the main screen. So far: its background download, queued on
// the home download queue into the start-up's dress-up job when it is created; its clothes
// categories; opening and closing it (opened from home: back and diamonds on the top bar, and a
// back action that goes home); and the leave-without-saving prompt for previewed, unsaved choices,
// which runs its callback once the player discards or saves them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class UIChangingRoomHotTorvane : public engine::Component {
public:
    static UIChangingRoomHotTorvane* instance;
    // Addressable key of the player's room background (editor data; none configured yet).
    std::string MCBGName;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> confirmUnsavePopup;
    // Previewed choices not yet saved (the room's choices set it).
    bool hasUnsavedPreview = false;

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

    void EnableContainer(bool _state, bool _shouldFadeInOut, bool _openFromHome, const std::string& category,
                         bool shouldChooseFaceAndSkin);
    bool IsContainerActive() const { return container && container->activeInHierarchy(); }
    bool isOpenFromHome() const { return openFromHome_; }
    bool IsPreviewing() const { return hasUnsavedPreview; }
    void EnableConfirmUnsavePopup(bool state, std::function<void()> finishConfirmCallBack);
    // The prompt's buttons: both end the previews, close the prompt and run its callback once.
    void OnClick_DiscardPreviews();
    void OnClick_SavePreviews();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FinishConfirm();
    void BackToHome();

    std::vector<Category> noCategories_;
    bool openFromHome_ = false;
    std::function<void()> finishConfirmCallBack_;
};
