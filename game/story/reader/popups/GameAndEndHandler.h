#pragma once
// The story scene's hub of the popups around the reading: the writer's note at the start, the
// end-of-chapter popup the story engine opens on "@story ends", the bonus popup and the
// not-enough-diamonds panel.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "game/story/engine/assets/IconHandler.h"
#include "game/story/reader/popups/UIPopupEndChapter.h"
#include "game/story/reader/popups/UIPopupRewardBonus.h"
#include "game/story/reader/popups/UIPopupWriterSpeech.h"

namespace Tavrek::Story::UI {

class GameAndEndHandler : public engine::Component {
public:
    static inline GameAndEndHandler* instance = nullptr;
    engine::Ref<engine::GameObject> uINotEnoughGems;
    engine::Ref<UIPopupWriterSpeech> uIPopupWriterSpeech;
    engine::Ref<Tavrek::Story::IconHandler> iconHandler;
    engine::Ref<UIPopupEndChapter> uIPopupEndChapter;
    engine::Ref<UIPopupRewardBonus> uIPopupRewardBonus;
    // The end-of-chapter popup was opened in this scene.
    bool endChapterShown = false;

    void ShowEndChapter();
    void ShowEndChapterRewardBonus();
    void ShowNotEnoughGemsUI();
    void ShowWriteSpeech();
    // The chapter starts from its first row: the chapter-start app event.
    void CheckBookView();

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace Tavrek::Story::UI
