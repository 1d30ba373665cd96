/*
 * Builds the widgets of the card collection page and stores pointers to them in one CardInventory
 * component, which the button callbacks then call. BuildCardsPage creates that component first,
 * fills its sprite lists, then runs the section builders, since they write into it. Tiles, icons,
 * single stars and popups start inactive, so a freshly built page shows its frame but no card. The
 * callbacks hold plain references to the inventory or to a tile's click handler, so those
 * components must live as long as the buttons.
 */
#include "game/scenes/main/CardsPage.h"

#include <memory>

#include "engine/media/animation/Animator.h"
#include "engine/media/animation/AnimatorController.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/cards/CardClickHandler.h"
#include "game/cards/CardDataManager.h"
#include "game/cards/CardInventory.h"
#include "game/home/UIMainScreen.h"
#include "game/scenes/main/CardGrowthPage.h"
#include "game/scenes/kit/SceneKit.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::Area;
using kit::ButtonWith;
using kit::Label;
using kit::Picture;
using kit::Pictures;
using kit::Translated;

// The sample catalogue, in the order the grids show it.
const char* const kCatalogue[] = {"card_001", "card_002", "card_003", "card_004", "card_005", "card_006",
                                  "card_007", "card_008", "card_009", "card_010", "card_019"};

// An icon: a picture with its name below it for the text view.
GameObject& Icon(GameObject& parent, const std::string& name, Vector2 min, Vector2 max, float font) {
    auto& icon = Area(parent, name, min, max);
    icon.AddComponent<engine::Image>();
    Label(icon, "Label", {0, 0}, {1, 1}, font);
    // Hides the picture and its label together, so an element or class not yet set leaves no empty
    // box.
    icon.SetActive(false);
    return icon;
}

// Rarity stars: a text reading the stars over five star pictures named "1" to "5".
GameObject& Stars(GameObject& parent, Vector2 min, Vector2 max, float font, const std::string& name = "CardRank") {
    auto& rank = Area(parent, name, min, max);
    rank.AddComponent<engine::Text>().fontSize = font;
    // Names count from 1 but positions from 0: star "3" spans x 0.4 to 0.6. Code that lights stars
    // looks for these names, so they must stay plain numbers.
    for (int i = 1; i <= 5; ++i) {
        const float x = static_cast<float>(i - 1) / 5.f;
        Area(rank, std::to_string(i), {x, 0}, {x + 0.2f, 1}).SetActive(false);
    }
    // The row itself stays active, unlike an Icon; a caller that wants it hidden does that itself,
    // as BuildTeam does.
    return rank;
}

// A tile of a grid, named by its card id: picture, name, stars, element, class, level and, on
// owned tiles, the in-team mark.
GameObject& Tile(GameObject& grid, const std::string& cardId, bool owned) {
    auto& tile = Area(grid, cardId, {0, 0}, {1, 1});
    tile.AddComponent<engine::Image>().color = owned ? engine::Color{0.95f, 0.9f, 0.8f, 1} : engine::Color{0.5f, 0.5f, 0.55f, 1};
    auto& button = tile.AddComponent<engine::Button>();
    // The handler's reference is kept by the callback while more components and children are
    // added, so components must keep their address. Button and handler sit on the same tile and go
    // away together.
    auto& click = tile.AddComponent<CardClickHandler>();
    click.isObtainedCard = owned;
    button.onClick.Add([&click] { click.OnClick(); });
    Label(tile, "Name", {0, 0.75f}, {1, 1}, 20);
    Stars(tile, {0, 0.55f}, {1, 0.75f}, 18);
    Icon(tile, "ElementType", {0, 0.3f}, {0.5f, 0.55f}, 18);
    Icon(tile, "CharacterClass", {0.5f, 0.3f}, {1, 0.55f}, 18);
    Label(tile, "LvText", {0, 0.1f}, {1, 0.3f}, 18);
    // Tiles of the not-owned grid have no "Choice" child, so a lookup by that name must allow for
    // finding nothing.
    if (owned) {
        auto& choice = Area(tile, "Choice", {0, 0}, {1, 0.12f});
        Translated(choice, "Text", {0, 0}, {1, 1}, 16, "CardInventory_InTeam");
        choice.SetActive(false);
    }
    tile.SetActive(false);
    return tile;
}

// Makes a titled area named name + "Area" and returns the inner grid, not the area. Callers can
// therefore add tiles without the title becoming one of the laid-out cells.
GameObject& Grid(GameObject& page, const std::string& name, const std::string& titleKey, float bottom, float top) {
    auto& area = Area(page, name + "Area", {0.02f, bottom}, {0.98f, top});
    Translated(area, "Title", {0, 0.88f}, {1, 1}, 28, titleKey);
    auto& grid = Area(area, name, {0, 0}, {1, 0.88f});
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    layout.cellSize = Vector2{200, 120};
    layout.spacing = Vector2{6, 6};
    return grid;
}

void BuildTeam(GameObject& page, CardInventory& cards) {
    auto& team = Area(page, "BattleTeam", {0.02f, 0.64f}, {0.98f, 0.79f});
    cards.teamCountText = &Label(team, "TeamCount", {0, 0.8f}, {0.3f, 1}, 26);
    Translated(team, "PowerName", {0.3f, 0.8f}, {0.55f, 1}, 26, "CardInventory_TeamPower");
    cards.PowerBattleTeam = &Label(team, "PowerBattleTeam", {0.55f, 0.8f}, {0.75f, 1}, 26, "0");
    ButtonWith(team, "AutoTeamButton", {0.76f, 0.8f}, {1, 1}, "CardInventory_AutoTeam", 24).onClick.Add([&cards] {
        cards.AutoTeam();
    });
    for (int s = 0; s < TeamSlotPrefs::kSlotCount; ++s) {
        // The cast keeps this from being an integer division, which would put every slot at 0. The
        // fixed width of 0.19 below suits a step of 0.2, that is five slots: slot 2 then spans
        // 0.405 to 0.595. Another slot count needs other offsets.
        const float x = static_cast<float>(s) / TeamSlotPrefs::kSlotCount;
        auto& slot = Area(team, "TeamSlot" + std::to_string(s), {x + 0.005f, 0}, {x + 0.195f, 0.78f});
        slot.AddComponent<engine::Image>();
        // The slot number is captured by value because s is gone by the time of a click.
        slot.AddComponent<engine::Button>().onClick.Add([&cards, s] { cards.OnTeamSlotClicked(s); });
        auto& frame = Area(slot, "OutsideRaity", {0, 0}, {1, 1});
        // AteamOutsideRaity and Ateam get one entry per pass, so the same index means the same
        // slot in both.
        cards.AteamOutsideRaity.emplace_back(&frame.AddComponent<engine::Image>());
        Label(slot, "Name", {0, 0.75f}, {1, 1}, 18);
        Stars(slot, {0, 0.55f}, {1, 0.75f}, 16).SetActive(false);
        Icon(slot, "ElementType", {0, 0.3f}, {0.5f, 0.55f}, 16);
        Icon(slot, "CharacterClass", {0.5f, 0.3f}, {1, 0.55f}, 16);
        Label(slot, "LvText", {0, 0.05f}, {1, 0.3f}, 16);
        cards.Ateam.emplace_back(&slot);
    }
}

void BuildCoins(GameObject& page, CardInventory& cards) {
    auto& coins = Area(page, "CoinArea", {0.6f, 0.8f}, {0.98f, 0.85f});
    // The coin area has a canvas of its own, handed to the inventory; the raycaster goes with it
    // so that the button on this nested canvas takes clicks.
    cards.m_moneyCanvas = &coins.AddComponent<engine::Canvas>();
    coins.AddComponent<engine::GraphicRaycaster>();
    auto& button = coins.AddComponent<engine::Button>();
    coins.AddComponent<engine::Image>().color = {0.15f, 0.12f, 0.2f, 1.f};
    Translated(coins, "Name", {0, 0}, {0.5f, 1}, 26, "Currency_Coins");
    auto& label = Label(coins, "Amount", {0.5f, 0}, {1, 1}, 28);
    auto controller = std::make_shared<engine::AnimatorController>("CoinLabel");
    controller->AddState("Static", 1, true);
    controller->AddState("Bounce", 0.4f, true);
    // The animator sits on the amount's object, so playing "Bounce" leaves the currency name
    // beside it alone.
    auto& animator = label.gameObject().AddComponent<engine::Animator>();
    animator.runtimeAnimatorController = controller;
    cards.m_moneyLabel = &label;
    cards.m_moneyAnimator = &animator;
    cards.m_moneyBtn = &button;
}

// The detail popup: picture, frame, names, icons, stars, level; the owned view with HP, ATK and
// power and the team and info buttons; the not-owned view with the card's source.
void BuildDetailPopup(GameObject& page, CardInventory& cards) {
    auto& popup = Area(page, "CardDataPopup", {0, 0}, {1, 1});
    popup.AddComponent<engine::Image>().color = {0, 0, 0, 0.7f};
    auto& background = Area(popup, "PopupBackground", {0.05f, 0.1f}, {0.95f, 0.9f});
    cards.BeforeBackground = &background.AddComponent<engine::Image>();
    auto& canvas = Area(background, "Canvas", {0, 0}, {1, 1});
    auto& picture = Area(canvas, "CardImage", {0.05f, 0.45f}, {0.45f, 0.95f});
    cards.detailCardImage = &picture.AddComponent<engine::Image>();
    cards.detailFrame = &Area(picture, "Frame", {0, 0}, {1, 1}).AddComponent<engine::Image>();
    // These fields are lists, so the text is appended. This popup is built before the info popup
    // and the level-up panel, which puts its entries ahead of those they may add.
    cards.nameTexts.emplace_back(&Label(canvas, "CardName", {0.5f, 0.85f}, {0.95f, 0.95f}, 40));
    cards.characterNameTexts.emplace_back(&Label(canvas, "CharacterName", {0.5f, 0.77f}, {0.95f, 0.85f}, 30));
    cards.detailRank = &Stars(canvas, {0.5f, 0.7f}, {0.95f, 0.77f}, 30);
    cards.detailElement = &Icon(canvas, "ElementType", {0.5f, 0.62f}, {0.72f, 0.7f}, 28);
    cards.detailClass = &Icon(canvas, "CharacterClass", {0.73f, 0.62f}, {0.95f, 0.7f}, 28);
    cards.detailLevelText = &Label(canvas, "LvText", {0.5f, 0.54f}, {0.95f, 0.62f}, 30);

    // The owned and not-owned views fill the same rectangle, so just one of them may be active at
    // a time. The popup starts with the owned view chosen.
    auto& owned = Area(canvas, "GetCardData", {0.05f, 0.12f}, {0.95f, 0.44f});
    const char* const stats[] = {"CardInventory_HP", "CardInventory_ATK", "CardInventory_BattlePower"};
    // Runs parallel to stats: row i shows the caption stats[i] and its value text goes to
    // targets[i], so both arrays must change together. Rows start at y 0.8, 0.6 and 0.4 and are
    // 0.18 high, which keeps them clear of the buttons below 0.2.
    std::vector<engine::Ref<engine::Text>>* targets[] = {&cards.hpTexts, &cards.atkTexts, &cards.powerTexts};
    for (int i = 0; i < 3; ++i) {
        const float y = 0.8f - 0.2f * static_cast<float>(i);
        auto& row = Area(owned, std::string(stats[i]), {0, y}, {1, y + 0.18f});
        Translated(row, "Name", {0, 0}, {0.5f, 1}, 28, stats[i]);
        targets[i]->emplace_back(&Label(row, "Value", {0.5f, 0}, {1, 1}, 28));
    }
    ButtonWith(owned, "AddToTeamButton", {0, 0}, {0.48f, 0.2f}, "CardInventory_AddToTeam", 28).onClick.Add([&cards] {
        cards.AddCardToTeam();
    });
    ButtonWith(owned, "InfoButton", {0.52f, 0}, {1, 0.2f}, "CardInventory_Info", 28).onClick.Add([&cards] {
        cards.InfoButton();
    });
    cards.GetCardData = &owned;

    auto& notOwned = Area(canvas, "NoGetCardData", {0.05f, 0.12f}, {0.95f, 0.44f});
    Translated(notOwned, "NotOwned", {0, 0.8f}, {1, 1}, 30, "CardInventory_NotOwned");
    Translated(notOwned, "SourceName", {0, 0.6f}, {0.4f, 0.8f}, 28, "CardInventory_Source");
    cards.sourceText = &Label(notOwned, "Source", {0.4f, 0.6f}, {1, 0.8f}, 28);
    cards.notOwnedRank = &Stars(notOwned, {0, 0.4f}, {1, 0.6f}, 28);
    notOwned.SetActive(false);
    cards.NoGetCardData = &notOwned;

    ButtonWith(canvas, "CloseButton", {0.3f, 0.01f}, {0.7f, 0.1f}, "Popup_Close", 30).onClick.Add([&cards] {
        cards.ClosePopup();
    });
    popup.SetActive(false);
    cards.CardDataPopup = &popup;
}

// The info popup: the card's art as its background, under an overlay of texts and buttons that the
// art view hides; the top bar with its close button; the wallpaper notice.
void BuildInfoPopup(GameObject& page, CardInventory& cards) {
    auto& popup = Area(page, "CardInfoPopup", {0, 0}, {1, 1});
    popup.AddComponent<engine::Image>().color = {0, 0, 0, 1};
    // No pointer to this object goes to the inventory, so it is reached through CardInfoPopup's
    // children. The detail popup has a child of the same name, so a search must start from the
    // right popup.
    auto& background = Area(popup, "PopupBackground", {0, 0}, {1, 1});
    background.AddComponent<engine::Image>();
    auto& overlay = Area(popup, "PopupBackgroundPopup", {0, 0}, {1, 1});
    for (int i = 0; i < 3; ++i) {
        const float y = 0.3f + 0.04f * static_cast<float>(i);
        auto& window = Area(overlay, "Cardwindow" + std::to_string(i), {0.02f, y}, {0.06f, y + 0.03f});
        window.AddComponent<engine::Image>().color = {0.9f, 0.8f, 0.3f, 1};
        cards.Cardwindow.emplace_back(&window);
    }
    cards.CardCharacterName = &Label(overlay, "CardCharacterName", {0.05f, 0.85f}, {0.95f, 0.92f}, 44);
    cards.infoRank = &Stars(overlay, {0.05f, 0.8f}, {0.5f, 0.85f}, 30);
    cards.infoElement = &Icon(overlay, "ElementType", {0.5f, 0.8f}, {0.72f, 0.85f}, 28);
    cards.infoClass = &Icon(overlay, "CharacterClass", {0.73f, 0.8f}, {0.95f, 0.85f}, 28);
    cards.aftLv = &Label(overlay, "aftLv", {0.05f, 0.74f}, {0.5f, 0.8f}, 30);
    cards.LvNext.emplace_back(&Label(overlay, "LvNext", {0.5f, 0.74f}, {0.95f, 0.8f}, 30));
    auto& bar = Area(overlay, "CardInfoBar_Block", {0.05f, 0.3f}, {0.95f, 0.7f});
    bar.AddComponent<engine::Image>().color = {0, 0, 0, 0.5f};
    cards.CardDesc = &Label(bar, "CardDesc", {0.05f, 0.05f}, {0.95f, 0.95f}, 30);
    cards.CardDesc->wordWrap = true;
    // The description starts folded away; the button below calls ToggleCardInfo, which has the bar
    // through CardInfoBar_Block.
    bar.SetActive(false);
    cards.CardInfoBar_Block = &bar;
    auto& toggle = ButtonWith(overlay, "CardInfoButton", {0.35f, 0.22f}, {0.65f, 0.29f}, "CardInventory_Details", 28);
    toggle.onClick.Add([&cards] { cards.ToggleCardInfo(); });
    cards.CardInfoButton = &toggle;
    ButtonWith(overlay, "WallpaperButton", {0.05f, 0.12f}, {0.48f, 0.2f}, "CardInventory_SetWallpaper", 28)
        .onClick.Add([&cards] { cards.SetCGbackground(); });
    cards.PopupBackgroundPopup = &overlay;
    // Outside the overlay, so the art view can always be left.
    ButtonWith(popup, "ArtButton", {0.52f, 0.12f}, {0.95f, 0.2f}, "CardInventory_ViewArt", 28).onClick.Add([&cards] {
        cards.CGPopUp();
    });
    auto& top = Area(popup, "TopBar", {0, 0.93f}, {1, 1});
    // Closing goes through the home screen's back handling instead of straight to the inventory.
    // The instance is looked up at click time, and without a home screen the click does nothing.
    ButtonWith(top, "CloseButton", {0.7f, 0}, {0.98f, 1}, "Popup_Close", 30).onClick.Add([] {
        if (auto* home = UIMainScreen::instance) home->BackBtnExcuteFunctionInStack();
    });
    // The bar has its own active state: showing the popup alone does not bring up the close
    // button.
    top.SetActive(false);
    cards.topBar = &top;
    auto& message = Area(popup, "MessageImage", {0.1f, 0.45f}, {0.9f, 0.55f});
    message.AddComponent<engine::Image>().color = {0, 0, 0, 0.8f};
    // One group covers the picture and the text, so the notice can fade as a whole.
    message.AddComponent<engine::CanvasGroup>();
    Translated(message, "Text", {0, 0}, {1, 1}, 34, "CardInventory_WallpaperSet");
    message.SetActive(false);
    cards.MessageImage = &message;
    popup.SetActive(false);
    cards.CardInfoPopup = &popup;
}

}  // namespace

// Both components go on the managers' object, not on the page, so they keep running while the page
// is inactive. The fields are filled after AddComponent returns, so CardInventory cannot rely on
// them while it is being added.
void BuildCardsPage(GameObject& page, GameObject& managers) {
    managers.AddComponent<CardDataManager>();
    auto& cards = managers.AddComponent<CardInventory>();
    cards.container = &page;
    // The small and the info icons are listed in the same order, so one element index fits both
    // lists; the same holds for the two class lists. Reordering one list alone would mix up the
    // icons.
    cards.ElementType = Pictures("element_", {"fire", "water", "earth", "light", "dark"});
    cards.CardElementType = Pictures("info_element_", {"fire", "water", "earth", "light", "dark"});
    cards.CharacterClass = Pictures("class_", {"healer", "guard", "attack", "support", "hexmancer"});
    cards.CardCharacterClass = Pictures("info_class_", {"healer", "guard", "attack", "support", "hexmancer"});
    // Runs from five stars down to one, so rarity r is found at index 5 - r: rarity 4 is at index
    // 1.
    cards.RaityOutsideImage = Pictures("frame_rarity", {"5", "4", "3", "2", "1"});
    cards.defultOutsideRaity = Picture("frame_default");
    cards.Defultimage = Picture("slot_empty");
    cards.BeforeGetpopup = Picture("popup_owned");
    cards.BeforeNotGetPopup = Picture("popup_not_owned");

    BuildCoins(page, cards);
    BuildTeam(page, cards);
    auto& owned = Grid(page, "GetCardGrid", "CardInventory_Owned", 0.33f, 0.63f);
    auto& notOwned = Grid(page, "NotGetCardGrid", "CardInventory_NotOwnedCards", 0.02f, 0.32f);
    // Runs while the owned grid is still empty, so it cannot collect tiles at this point.
    BuildSortAndFilter(page, owned);
    // Every card gets a tile in both grids, and index i is the same card in GetCard and
    // NotGetCard. Since all of them start inactive, ownership can be shown by switching tiles on
    // and off without creating any.
    for (const char* id : kCatalogue) {
        cards.GetCard.emplace_back(&Tile(owned, id, true));
        cards.NotGetCard.emplace_back(&Tile(notOwned, id, false));
    }
    BuildDetailPopup(page, cards);
    BuildInfoPopup(page, cards);
    // Comes after the detail popup, which holds the button that opens this panel.
    BuildLevelUpPanel(page, cards);
}

}  // namespace game
