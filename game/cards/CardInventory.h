#pragma once
// The card collection: the owned cards rebuilt from the backend inventory after every successful
// inventory fetch, the five-slot battle team (TeamSlotPrefs), card power, the collection screen
// with its owned and not-owned grids, the detail and info popups, the coin label and the
// wallpaper choice. A persistent manager on the home shell; screen objects may be absent, and
// every step that needs one it lacks is skipped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "game/cards/TeamSlotPrefs.h"
#include "game/foundation/titledata/cards/CardType.h"

namespace engine {
class Animator;
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace engine

class CardInventory : public engine::Component {
public:
    // One owned card, as the inventory item's custom data gives it.
    struct PlayercardData {
        std::string cardId;
        int Card_Number = 0;
        int Card_Level = 0;
        int Card_Exp = 0;
        int Card_Rank = 0;
    };
    using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

    static inline CardInventory* instance = nullptr;
    static CardInventory* Instance() { return instance; }

    // --- State ---
    // The owned list, in the order of the backend's card items; one record per card id.
    // Pointers into it hold until the next rebuild.
    std::vector<PlayercardData> PlayerData;
    std::string selectedCardId;
    int totalTeamPower = 0;
    std::shared_ptr<engine::Sprite> currentCardSprite;
    bool isOpen = false;
    // Set while the rank-up tutorial runs.
    bool Tutorial = false;
    int initialHP = 0;
    int initialATK = 0;

    // --- Screen (scene data) ---
    engine::Ref<engine::GameObject> container;
    // One tile per catalogue card in each grid, named by card id.
    std::vector<engine::Ref<engine::GameObject>> GetCard;
    std::vector<engine::Ref<engine::GameObject>> NotGetCard;
    // The team-slot objects in slot order, and their rarity frames.
    std::vector<engine::Ref<engine::GameObject>> Ateam;
    std::vector<engine::Ref<engine::Image>> AteamOutsideRaity;
    engine::Ref<engine::Text> PowerBattleTeam;
    // "Team n/5" for the text view.
    engine::Ref<engine::Text> teamCountText;
    // Detail popup: content under "PopupBackground/Canvas".
    engine::Ref<engine::GameObject> CardDataPopup;
    engine::Ref<engine::GameObject> GetCardData;
    engine::Ref<engine::GameObject> NoGetCardData;
    engine::Ref<engine::Image> BeforeBackground;
    engine::Ref<engine::Image> detailCardImage;
    engine::Ref<engine::Image> detailFrame;
    engine::Ref<engine::GameObject> detailElement;
    engine::Ref<engine::GameObject> detailClass;
    engine::Ref<engine::GameObject> detailRank;
    engine::Ref<engine::GameObject> notOwnedRank;
    engine::Ref<engine::Text> detailLevelText;
    engine::Ref<engine::Text> sourceText;
    std::vector<engine::Ref<engine::Text>> hpTexts;
    std::vector<engine::Ref<engine::Text>> atkTexts;
    std::vector<engine::Ref<engine::Text>> powerTexts;
    std::vector<engine::Ref<engine::Text>> nameTexts;
    std::vector<engine::Ref<engine::Text>> characterNameTexts;
    // Info popup.
    engine::Ref<engine::GameObject> CardInfoPopup;
    engine::Ref<engine::GameObject> topBar;
    engine::Ref<engine::GameObject> PopupBackgroundPopup;
    std::vector<engine::Ref<engine::GameObject>> Cardwindow;
    engine::Ref<engine::GameObject> infoElement;
    engine::Ref<engine::GameObject> infoClass;
    engine::Ref<engine::GameObject> infoRank;
    std::vector<engine::Ref<engine::Text>> LvText;
    engine::Ref<engine::Text> aftLv;
    std::vector<engine::Ref<engine::Text>> LvNext;
    engine::Ref<engine::Text> CardDesc;
    engine::Ref<engine::Text> CardCharacterName;
    std::vector<engine::Ref<engine::Text>> infoNameTexts;
    engine::Ref<engine::Button> CardInfoButton;
    engine::Ref<engine::GameObject> CardInfoBar_Block;
    engine::Ref<engine::GameObject> MessageImage;
    // Coin label and button.
    engine::Ref<engine::Text> m_moneyLabel;
    engine::Ref<engine::Animator> m_moneyAnimator;
    engine::Ref<engine::Canvas> m_moneyCanvas;
    engine::Ref<engine::Button> m_moneyBtn;

    // Pictures: icons by enum value - 1, rarity frames ([0] rarity 5, [1] 4, [2] 2 and 3).
    SpriteList ElementType, CharacterClass, CardElementType, CardCharacterClass, RaityOutsideImage;
    std::shared_ptr<engine::Sprite> defultOutsideRaity, Defultimage, BeforeGetpopup, BeforeNotGetPopup;

    // --- Used by other parts ---
    PlayercardData* GetCardById(const std::string& cardId);
    PlayercardData* GetSelectedCardData();
    std::vector<PlayercardData> GetAllCards() const { return PlayerData; }
    // 0 unless the card has title data and is owned.
    int CalculateCardPower(const std::string& cardId);
    // Rebuilds the owned list from the last fetched card items, then the grids and the team.
    void UpdateInventoryFromPlayFab();
    void EnableContainer(bool state);
    bool IsContainerActive() const { return container && container->activeInHierarchy(); }
    void ShowCardDataPopup(const std::string& cardId, bool owned);
    std::shared_ptr<engine::Sprite> GetRaritySprite(int rarity) const;
    std::shared_ptr<engine::Sprite> GetElementTypeSprite(CardType::ElementType element) const;
    std::shared_ptr<engine::Sprite> GetCharacterClassSprite(CardType::CharacterClass characterClass) const;
    // Finds the child by name or path; when found activates it and, when it carries a T, calls
    // the action with it.
    template <class T>
    static void UpdateChildComponent(engine::GameObject* parent, const std::string& childName,
                                     const std::function<void(T&)>& action) {
        if (!parent) return;
        auto* child = parent->Find(childName);
        if (!child) return;
        child->SetActive(true);
        if (auto* component = child->GetComponent<T>(); component && action) action(*component);
    }

    // --- Battle team ---
    void AddCardToTeam();
    void OnTeamSlotClicked(int slot);
    void RemoveCardFromTeam(int slot);
    void ClearTeam();
    void AutoTeam();
    void LoadTeamData();
    void UpdateTeamSlot(int slot, const std::string& cardId, bool loading);

    // --- Screen controls ---
    void ToggleCardInfo();
    void InfoButton();
    void CGPopUp();
    void SetCGbackground();
    void AudioCard();
    void ClosePopup();
    void OnMoneyUpdate(int amount, bool isFetch);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshGrids();
    void DressTile(engine::GameObject& tile, bool owned);
    void FillInfoPopup(const std::string& cardId, bool owned);
    void ShowTeamPower();
    void SetInTeamMark(const std::string& cardId, bool shown);
    engine::GameObject* OwnedTile(const std::string& cardId) const;
    engine::Routine OpenDetailPopup();
    engine::Routine SlideInfo(bool opening);
    engine::Routine ShowWallpaperMessage();
    engine::Routine AnimateMoney(int amount);

    int inventoryFetchedId_ = -1;
    int coinsUpdatedId_ = -1;
};
