#include "game/story/reader/popups/UIPopupRestartBook.h"

#include "game/catalogue/TranslatedText.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/story/SystemController.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/story/engine/affection/HalvgardStoryEndHandler.h"
#include "game/story/reader/popups/ChapterEndRoad.h"

namespace Tavrek::Story::UI {
void UIPopupRestartBook::Start() {
    if (restartBookBtn) restartBookBtn->onClick.Add([this] { OnClick_RestartBookBtn(); }, this);
    if (restartChapterBtn) restartChapterBtn->onClick.Add([this] { OnClick_RestartChapterBtn(); }, this);
    if (confirmYesBtn) confirmYesBtn->onClick.Add([this] { OnClick_ConfirmYesBtn(); }, this);
    if (closeBtn) closeBtn->onClick.Add([this] { OnClick_CloseBtn(); }, this);
}

void UIPopupRestartBook::OnDisable() {
    isRestartBook = false;
    isRestartChapter = false;
    if (resetChooiceObj) resetChooiceObj->SetActive(true);
    if (resetConfirmObj) resetConfirmObj->SetActive(false);
}

void UIPopupRestartBook::ShowConfirm(const char* titleKey, const char* title, const char* descKey, const char* desc,
                                     const std::shared_ptr<engine::Sprite>& icon) {
    if (confirmTitle) confirmTitle->text = TranslatedOr(titleKey, title);
    if (confirmDesc) confirmDesc->text = TranslatedOr(descKey, desc);
    if (restartIcon) restartIcon->sprite = icon;
    if (resetChooiceObj) resetChooiceObj->SetActive(false);
    if (resetConfirmObj) resetConfirmObj->SetActive(true);
}

void UIPopupRestartBook::OnClick_RestartBookBtn() {
    isRestartBook = true;
    isRestartChapter = false;
    AudioManager::PlayClick();
    ShowConfirm("BK_RestartBK_Confirm_Title_Book", "Restart Whole Book", "BK_RestartBK_Confirm_Desc_Book",
                "You will start from Chapter 1.", restartBookImg);
}

void UIPopupRestartBook::RestartChapter() {
    AudioManager::PlayClick();
    isRestartBook = false;
    isRestartChapter = true;
    ShowConfirm("BK_RestartBK_Confirm_Title_Ch", "Restart Chapter", "BK_RestartBK_Confirm_Desc_Ch",
                "You will return to the chapter beginning.", restartChapterImg);
}

void UIPopupRestartBook::OnClick_ConfirmYesBtn() {
    AudioManager::PlayClick();
    auto* system = SystemController::instance;
    if (isRestartBook) {
        HalvgardStoryEndHandler::ClearHalvgardStoryEnd();
        if (system) system->ClearRecordPlotID();
    } else if (isRestartChapter) {
        HalvgardStoryEndHandler::ClearHalvgardStoryEnd();
        if (system) system->ResetRecordPlotID();
    } else {
        return;
    }
    if (auto* popup = GetComponent<engine::UIPopup>()) popup->Hide();
}

void UIPopupRestartBook::OnClick_CloseBtn() {
    AudioManager::PlayClick();
    if (auto* popup = GetComponent<engine::UIPopup>()) popup->Hide();
}

}  // namespace Tavrek::Story::UI
