#pragma once
// The avatar dress-up room, held by the main screen. So far: its background download, queued on
// the home download queue into the start-up's dress-up job when it is created; its clothes
// categories; opening and closing it (opened from home: back and diamonds on the top bar, and a
// back action that goes home); and the leave-without-saving prompt for previewed, unsaved choices,
// which runs its callback once the player discards or saves them. In a story (the story scene's
// own room): opened behind a fade, Continue dresses the player in the saved look, waits two
// seconds, fades the room out and goes on with the story.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Task.h"

class UIChangingRoomHotTorvane : public engine::Component {
public:
    static UIChangingRoomHotTorvane* instance;
    // Addressable key of the player's room background (editor data; none configured yet).
    std::string MCBGName;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> confirmUnsavePopup;
    // Previewed choices not yet saved (the room's choices set it).
    bool hasUnsavedPreview = false;
    // Scene data of the story scene's room: it has no part in the start-up's downloads; its
    // Continue button; the length of each fade, in seconds.
    bool inStory = false;
    engine::Ref<engine::GameObject> continueBtn;
    float fadeDuration = 1.f;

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
    // The clothes category the room was opened on (empty: every one) and whether it offers face and skin.
    const std::string& overrideClothesCategory() const { return overrideClothesCategory_; }
    bool shouldShowFaceAndSkinType() const { return shouldShowFaceAndSkinType_; }
    void OnClick_ContinueBtn();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FinishConfirm();
    void BackToHome();
    engine::Task<> OpenClose(bool state);
    engine::Task<> SaveInStory();

    std::vector<Category> noCategories_;
    bool openFromHome_ = false;
    std::function<void()> finishConfirmCallBack_;
    bool closingInStory_ = false;
    std::string overrideClothesCategory_;
    bool shouldShowFaceAndSkinType_ = false;
};
