/*
 * Builds two panels of the card page: the one where a card is levelled and ranked up, and the one
 * that sorts and filters the owned cards. The functions lay out the objects, store them in the
 * fields of LevelUpandSkill and SortAndFilter, and set what is visible at the start; the figures
 * on screen are left to those components. BuildLevelUpPanel adds its component first, because the
 * level tab, rank-up popup and skill tab builders all write into it. Both panels start hidden and
 * are opened by buttons placed outside them.
 */
#include "game/scenes/main/CardGrowthPage.h"

#include <memory>

#include "engine/media/images/Sprite.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"
#include "game/cards/CardInventory.h"
#include "game/cards/CardParts.h"
#include "game/cards/SortAndFilter.h"
#include "game/cards/growth/LevelUpandSkill.h"
#include "game/scenes/kit/SceneKit.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::Area;
using kit::ButtonWith;
using kit::Label;
using kit::Rect;
using kit::Translated;

// A progress bar made from a slider: the track carries the slider and its child is the coloured
// fill, which the slider sizes through fillRect.
engine::Slider& Bar(GameObject& parent, const std::string& name, Vector2 min, Vector2 max, engine::Color color) {
    auto& track = Area(parent, name, min, max);
    auto& fill = Area(track, "Fill", {0, 0}, {1, 1});
    fill.AddComponent<engine::Image>().color = color;
    auto& slider = track.AddComponent<engine::Slider>();
    // Players can't drag the bar; its value changes from code alone.
    slider.interactable = false;
    slider.fillRect = &Rect(fill);
    return slider;
}

// "Name  before -> after" for a stat of the level tab or the rank-up popup.
void StatRow(GameObject& parent, const std::string& key, float y, engine::Ref<engine::Text>& before,
             engine::Ref<engine::Text>& after) {
    // The key serves both as the row's object name and as the translation shown in it. y is the
    // row's lower edge and the height is fixed at 0.06, so the rows at 0.72 and 0.65 leave a gap
    // of 0.01 between them. The two labels come back through the reference parameters.
    auto& row = Area(parent, key, {0.05f, y}, {0.95f, y + 0.06f});
    Translated(row, "Name", {0, 0}, {0.35f, 1}, 30, key);
    before = &Label(row, "Before", {0.35f, 0}, {0.6f, 1}, 30);
    Label(row, "To", {0.6f, 0}, {0.7f, 1}, 30, "->");
    after = &Label(row, "After", {0.7f, 0}, {1, 1}, 30);
}

// The tab takes the height from 0.1 to 0.85, between the close button (up to 0.08) and the tab
// buttons (from 0.87). The rank-up popup and the skill tab use the same area, so one of the three
// is meant to be visible at a time.
void BuildLevelTab(GameObject& panel, LevelUpandSkill& growth) {
    auto& tab = Area(panel, "LevelTab", {0, 0.1f}, {1, 0.85f});
    auto& levels = Area(tab, "Levels", {0.05f, 0.88f}, {0.95f, 0.96f});
    growth.lv = &Label(levels, "lv", {0, 0}, {0.4f, 1}, 36);
    // The arrow and the level after it are separate objects, so they can be hidden while the
    // current level stays on screen.
    growth.Arrow = &Area(levels, "Arrow", {0.4f, 0}, {0.6f, 1});
    Label(*growth.Arrow, "Text", {0, 0}, {1, 1}, 36, "->");
    growth.AfterLevel = &Area(levels, "AfterLevel", {0.6f, 0}, {1, 1});
    growth.aftlv = &Label(*growth.AfterLevel, "aftlv", {0, 0}, {1, 1}, 36);
    // Three separate bars, each 0.02 high and stacked without a gap: the present experience on
    // top, then the two predictions below it.
    growth.Exp = &Bar(tab, "Exp", {0.05f, 0.84f}, {0.95f, 0.86f}, {0.3f, 0.7f, 1, 1});
    growth.predictExp = &Bar(tab, "predictExp", {0.05f, 0.82f}, {0.95f, 0.84f}, {0.6f, 0.9f, 1, 1});
    growth.predictExpLevelup = &Bar(tab, "predictExpLevelup", {0.05f, 0.8f}, {0.95f, 0.82f}, {1, 0.8f, 0.3f, 1});
    StatRow(tab, "CardInventory_HP", 0.72f, growth.hp, growth.afthp);
    StatRow(tab, "CardInventory_ATK", 0.65f, growth.atk, growth.aftatk);

    // The order small, medium, large is shared by this list, heldTexts, selectedTexts and the
    // index tests in the click handlers. Reordering one means reordering them all.
    const char* const potions[] = {"CardInventory_PotionS", "CardInventory_PotionM", "CardInventory_PotionL"};
    for (int i = 0; i < 3; ++i) {
        // Rows go downwards in steps of 0.1: 0.5, 0.4 and 0.3. Each is 0.08 high, which leaves
        // 0.02 between them.
        const float y = 0.5f - 0.1f * static_cast<float>(i);
        auto& row = Area(tab, potions[i], {0.05f, y}, {0.95f, y + 0.08f});
        Translated(row, "Name", {0, 0}, {0.4f, 1}, 28, potions[i]);
        Translated(row, "HeldName", {0.4f, 0.5f}, {0.55f, 1}, 22, "CardInventory_Held");
        growth.heldTexts[i] = &Label(row, "Held", {0.4f, 0}, {0.55f, 0.5f}, 28);
        auto& less = ButtonWith(row, "Reduce", {0.56f, 0}, {0.68f, 1}, "CardInventory_Less", 30);
        // Starts at "0", as nothing is selected yet.
        growth.selectedTexts[i] = &Label(row, "Selected", {0.68f, 0}, {0.8f, 1}, 30, "0");
        auto& more = ButtonWith(row, "Add", {0.8f, 0}, {0.92f, 1}, "CardInventory_More", 30);
        auto* panelGrowth = &growth;
        // The index is captured by value, since the loop is over by the time of a tap. The
        // component has a method per potion size and none that takes an index, so the handler
        // picks one: index 1 removes a medium potion.
        less.onClick.Add([panelGrowth, i] {
            if (i == 0) panelGrowth->SExpReduce();
            if (i == 1) panelGrowth->MExpReduce();
            if (i == 2) panelGrowth->LExpReduce();
        });
        more.onClick.Add([panelGrowth, i] {
            if (i == 0) panelGrowth->OnSExpButtonClick();
            if (i == 1) panelGrowth->OnMExpButtonClick();
            if (i == 2) panelGrowth->OnLExpButtonClick();
        });
    }
    // Capturing the reference parameter reaches the component itself, so the handler still works
    // after this function has returned, for as long as the panel exists.
    ButtonWith(tab, "ClearButton", {0.05f, 0.05f}, {0.3f, 0.15f}, "CardInventory_Clear", 30).onClick.Add([&growth] {
        growth.OnClearButtonClick();
    });
    auto& autoFill = ButtonWith(tab, "AutoButton", {0.35f, 0.05f}, {0.6f, 0.15f}, "CardInventory_Auto", 30);
    autoFill.onClick.Add([&growth] { growth.AutoAddExp(); });
    // The button is stored as well as wired, which lets the component change its state, such as
    // whether it can be used. The same goes for the level-up button below.
    growth.Auto = &autoFill;
    auto& levelUp = ButtonWith(tab, "LevelUpButton", {0.65f, 0.05f}, {0.95f, 0.15f}, "CardInventory_LevelUp", 30);
    levelUp.onClick.Add([&growth] { growth.OnLevelUpButtonClick(); });
    growth.LeverUp = &levelUp;
    tab.SetActive(false);
    growth.levelTab = &tab;
}

// Shows what a rank-up gives and what it takes. It is a child of the panel and not of the level
// tab, so switching that tab off does not take the popup with it.
void BuildRankUpPopup(GameObject& panel, LevelUpandSkill& growth) {
    auto& popup = Area(panel, "EvolutionPopup", {0, 0.1f}, {1, 0.85f});
    popup.AddComponent<engine::Image>().color = {0.1f, 0.08f, 0.15f, 0.95f};
    Translated(popup, "Title", {0.05f, 0.9f}, {0.95f, 0.98f}, 40, "CardInventory_RankUp");
    growth.EvoulationLv = &Label(popup, "EvoulationLv", {0.05f, 0.82f}, {0.95f, 0.9f}, 34);
    StatRow(popup, "CardInventory_HP", 0.72f, growth.EvoulationHp, growth.EvoulationAftHp);
    StatRow(popup, "CardInventory_ATK", 0.65f, growth.EvoulationAtk, growth.EvoulationAftAtk);

    // Costs against what is held.
    auto& coins = Area(popup, "Coins", {0.05f, 0.5f}, {0.95f, 0.58f});
    Translated(coins, "Name", {0, 0}, {0.4f, 1}, 28, "Currency_Coins");
    growth.EvolutionCostText = &Label(coins, "Cost", {0.4f, 0}, {0.65f, 1}, 28);
    Translated(coins, "HeldName", {0.65f, 0}, {0.8f, 1}, 22, "CardInventory_Held");
    // Mind the names: growth.Cost is the amount held, in the right column, while the price of the
    // rank-up goes into EvolutionCostText.
    growth.Cost = &Label(coins, "Held", {0.8f, 0}, {1, 1}, 28);
    auto& element = Area(popup, "ElementMaterial", {0.05f, 0.4f}, {0.95f, 0.48f});
    Translated(element, "Name", {0, 0}, {0.4f, 1}, 28, "CardInventory_ElementMaterial");
    growth.ElementMaterialText = &Label(element, "Cost", {0.4f, 0}, {0.65f, 1}, 28);
    // The whole row is stored, so the element cost can be hidden together with its name and
    // counters.
    growth.ElementMaterialObject = &element;
    Translated(element, "HeldName", {0.65f, 0}, {0.8f, 1}, 22, "CardInventory_Held");
    const char* const elements[] = {"Fire", "Water", "Earth", "Light", "Dark"};
    for (int i = 0; i < 5; ++i) {
        // The five counters lie on top of one another in the same column and start hidden. Just
        // the one for the card's element should be switched on, or the numbers overprint. Index 0
        // is Fire and 4 is Dark in both arrays.
        auto& counter = Area(element, std::string(elements[i]) + "Held", {0.8f, 0}, {1, 1});
        growth.elementCounterTexts[i] = &Label(counter, "Text", {0, 0}, {1, 1}, 28);
        counter.SetActive(false);
        growth.elementCounters[i] = &counter;
    }
    auto& universal = Area(popup, "UniversalMaterial", {0.05f, 0.3f}, {0.95f, 0.38f});
    Translated(universal, "Name", {0, 0}, {0.4f, 1}, 28, "CardInventory_UniversalMaterial");
    growth.UniversalMaterialText = &Label(universal, "Cost", {0.4f, 0}, {0.65f, 1}, 28);
    Translated(universal, "HeldName", {0.65f, 0}, {0.8f, 1}, 22, "CardInventory_Held");
    growth.universalCounterText = &Label(universal, "Held", {0.8f, 0}, {1, 1}, 28);
    auto& rankUp = ButtonWith(popup, "RankUpButton", {0.3f, 0.1f}, {0.7f, 0.2f}, "CardInventory_RankUp", 32);
    rankUp.onClick.Add([&growth] { growth.EvolutionUp(); });
    growth.evolutionButton = &rankUp;
    popup.SetActive(false);
    growth.evolutionPopup = &popup;
}

// The simplest of the three views: two labels and no buttons. Only the description wraps, as it is
// the one with room for several lines.
void BuildSkillTab(GameObject& panel, LevelUpandSkill& growth) {
    auto& tab = Area(panel, "SkillTab", {0, 0.1f}, {1, 0.85f});
    growth.skillName = &Label(tab, "SkillName", {0.05f, 0.8f}, {0.95f, 0.9f}, 36);
    growth.skillDescription = &Label(tab, "SkillDescription", {0.05f, 0.4f}, {0.95f, 0.78f}, 28);
    growth.skillDescription->wordWrap = true;
    tab.SetActive(false);
    growth.skillTab = &tab;
}

}  // namespace

// Needs the inventory's GetCardData to be set beforehand if the panel is to be reachable from the
// card's details, because the button that opens it is placed there.
void BuildLevelUpPanel(GameObject& page, CardInventory& inventory) {
    auto& panel = Area(page, "LevelUpandSkill", {0, 0}, {1, 1});
    panel.AddComponent<engine::Image>().color = {0.05f, 0.04f, 0.08f, 1};
    // The component sits on the panel that it controls, and the builders below fill its fields, so
    // it has to exist before they are called.
    auto& growth = panel.AddComponent<LevelUpandSkill>();
    auto& tabs = Area(panel, "Tabs", {0.05f, 0.87f}, {0.95f, 0.93f});
    ButtonWith(tabs, "LevelButton", {0, 0}, {0.48f, 1}, "CardInventory_LevelTab", 30).onClick.Add([&growth] {
        growth.level();
    });
    ButtonWith(tabs, "SkillButton", {0.52f, 0}, {1, 1}, "CardInventory_SkillTab", 30).onClick.Add([&growth] {
        growth.skill();
    });
    BuildLevelTab(panel, growth);
    BuildRankUpPopup(panel, growth);
    BuildSkillTab(panel, growth);
    // The close button has a holder of its own, and the holder is what gets stored, so the way out
    // can be hidden as a whole.
    auto& closePanel = Area(panel, "ClosePanel", {0.3f, 0.01f}, {0.7f, 0.08f});
    ButtonWith(closePanel, "CloseButton", {0, 0}, {1, 1}, "Popup_Close", 30).onClick.Add([&growth] { growth.close(); });
    growth.closePanel = &closePanel;
    auto& message = Area(panel, "ResourceMessage", {0.1f, 0.45f}, {0.9f, 0.52f});
    message.AddComponent<engine::Image>().color = {0, 0, 0, 0.8f};
    growth.resourceMessageText = &Label(message, "Text", {0, 0}, {1, 1}, 30);
    // Hidden until there is a message; the box and its text are stored separately so that the text
    // can be set before the box is shown.
    message.SetActive(false);
    growth.resourceMessage = &message;
    // Takes every tap while a level-up or rank-up is on its way.
    auto& blocker = Area(panel, "WhitePanel", {0, 0}, {1, 1});
    // An alpha of 0.01 is practically invisible, yet the image is still there to receive taps. The
    // blocker is added after the panel's other children and covers its full area.
    blocker.AddComponent<engine::Image>().color = {1, 1, 1, 0.01f};
    blocker.SetActive(false);
    growth.WhitePanel = &blocker;
    // Switched off last, when all parts are in place; openLevelpopup is the call that opens it.
    panel.SetActive(false);

    // The detail popup's way in, beside the team and info buttons.
    if (auto* owned = inventory.GetCardData.get()) {
        // Skipped when the inventory has no detail object; the rest of the panel is built all the
        // same.
        auto& open = ButtonWith(*owned, "LevelUpButton", {0.25f, 0.22f}, {0.75f, 0.4f}, "CardInventory_LevelUp", 28);
        open.onClick.Add([&inventory, &growth] {
            // The detail popup is closed before the growth panel opens, so the two are not on
            // screen together.
            cards::SetActive(inventory.CardDataPopup.get(), false);
            growth.openLevelpopup();
        });
    }
}

// The component goes on the card grid and not on the filter panel. The panel is switched off most
// of the time, and the sorter must not be switched off with it.
void BuildSortAndFilter(GameObject& page, GameObject& ownedGrid) {
    auto& sorter = ownedGrid.AddComponent<SortAndFilter>();
    sorter.GectCardObject = &ownedGrid;
    sorter.choiceImage = std::make_shared<engine::Sprite>("sort_button", engine::Rect{0, 0, 64, 64});
    sorter.DefultImage = std::make_shared<engine::Sprite>("sort_button_chosen", engine::Rect{0, 0, 64, 64});
    auto& opener = ButtonWith(page, "SortFilterButton", {0.02f, 0.8f}, {0.4f, 0.85f}, "CardInventory_SortFilter_Level", 26);
    // Despite its name, ChoiceButton holds the opener's caption. ButtonWith returns just the
    // button, so the text is looked up among its children. It starts with the "Level" wording, the
    // first of the sort keys.
    sorter.ChoiceButton = opener.gameObject().GetComponentInChildren<engine::Text>(true);

    auto& panel = Area(page, "SortFilter", {0.05f, 0.2f}, {0.95f, 0.8f});
    panel.AddComponent<engine::Image>().color = {0.1f, 0.08f, 0.15f, 0.97f};
    // Both captured references are to objects of the scene, not to locals, so they hold after this
    // function ends.
    opener.onClick.Add([&panel, &sorter] {
        sorter.AudioSoundSortAndFilter();
        panel.SetActive(true);
    });
    const char* const sortKeys[] = {"CardInventory_SortFilter_Level", "CardInventory_SortFilter_Rarity",
                                    "CardInventory_SortFilter_Stars", "CardInventory_HP", "CardInventory_ATK",
                                    "CardInventory_BattlePower"};
    for (int i = 0; i < 6; ++i) {
        // Two rows of three: the remainder gives the column and the first three go in the upper
        // row. For i = 4 that is x = 0.333 and y = 0.72, so the button spans 0.343 to 0.653.
        const float x = static_cast<float>(i % 3) / 3.f;
        const float y = i < 3 ? 0.85f : 0.72f;
        auto& button = ButtonWith(panel, std::string("Sort") + std::to_string(i + 1), {x + 0.01f, y},
                                  {x + 0.32f, y + 0.11f}, sortKeys[i], 26);
        // The object names count from 1 and the array from 0, so "Sort5" is sortButtons[4], the
        // one for ATK.
        sorter.sortButtons[i] = &button;
    }
    const char* const elements[] = {"Fire", "Water", "Earth", "Light", "Dark"};
    const char* const classes[] = {"Healer", "Guard", "Attack", "Support", "Hexmancer"};
    for (int group = 0; group < 2; ++group) {
        for (int i = 0; i < 5; ++i) {
            // Group 0 is the row of elements, group 1 the row of classes under it. For group 1 and
            // i = 2 the name is "Attack", the button spans 0.41 to 0.59 across from y = 0.35, and
            // it is stored in classFilters.buttons[2].
            const float x = static_cast<float>(i) / 5.f;
            const float y = group == 0 ? 0.5f : 0.35f;
            const std::string name = group == 0 ? elements[i] : classes[i];
            // Put together by hand, because ButtonWith takes a translation key and these captions
            // are the plain names from the lists.
            auto& filter = Area(panel, name + "Button", {x + 0.01f, y}, {x + 0.19f, y + 0.11f});
            filter.AddComponent<engine::Image>();
            auto& button = filter.AddComponent<engine::Button>();
            Label(filter, "Label", {0, 0}, {1, 1}, 22, name);
            auto& cross = Area(filter, "CrossIcon", {0, 0}, {1, 1});
            Label(cross, "Text", {0, 0}, {1, 1}, 30, "X");
            // The cross lies over the whole button and starts hidden, so a new filter carries no
            // mark.
            cross.SetActive(false);
            (group == 0 ? sorter.elementFilters : sorter.classFilters).buttons[i] = &button;
        }
    }
    // Reset and Confirm, like the sort and filter buttons above, are handed to the sorter without
    // a click handler; the opener is the one button wired in this function.
    sorter.ResetButton = &ButtonWith(panel, "ResetButton", {0.05f, 0.05f}, {0.45f, 0.18f},
                                     "CardInventory_SortFilter_Reset", 28);
    sorter.ConfirmButton = &ButtonWith(panel, "ConfirmButton", {0.55f, 0.05f}, {0.95f, 0.18f},
                                       "CardInventory_SortFilter_Confirm", 28);
    // Hidden until the opener is tapped. The sorter gets the panel too, so it can close it again.
    panel.SetActive(false);
    sorter.SortFilter = &panel;
}

}  // namespace game
