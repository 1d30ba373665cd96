#pragma once
// The restart popup ("UIPopupRestartBook") of the book details: restart the whole book or the
// current chapter, each behind a confirmation.
#include <memory>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"

namespace Tavrek::Story::UI {

class UIPopupRestartBook : public engine::Component {
public:
    engine::Ref<engine::GameObject> resetChooiceObj, resetConfirmObj;
    bool isRestartBook = false, isRestartChapter = false;
    engine::Ref<engine::Button> restartBookBtn, restartChapterBtn, confirmYesBtn, closeBtn;
    engine::Ref<engine::Text> confirmTitle, confirmDesc;
    engine::Ref<engine::Image> restartIcon;
    std::shared_ptr<engine::Sprite> restartBookImg, restartChapterImg;

    // Switches to the chapter-restart confirmation.
    void RestartChapter();
    void OnClick_RestartBookBtn();
    void OnClick_RestartChapterBtn() { RestartChapter(); }
    void OnClick_ConfirmYesBtn();
    void OnClick_CloseBtn();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void ShowConfirm(const char* titleKey, const char* title, const char* descKey, const char* desc,
                     const std::shared_ptr<engine::Sprite>& icon);
};

}  // namespace Tavrek::Story::UI
