/*
 * Runs the growth panel of one owned card: it loads a snapshot of the selected card, lets potions
 * move between a held and a selected count, and sends the outcome to the backend. Each change to
 * the selection ends in one recalculation that walks the experience again and redraws the
 * prediction. A confirmed level-up or rank-up awaits the reply, fetches the inventory and reloads
 * the snapshot before the panel goes on. The level-up flag locks the potion controls and closing
 * while a level-up is pending, and the rank-up button's own state guards the rank-up.
 */
#include "game/cards/growth/LevelUpandSkill.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"
#include "game/cards/CardParts.h"
#include "game/cards/growth/CardGrowth.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "game/stages/TutorialManager.h"
#include "platform/backend/BackendClient.h"

using engine::Debug;
namespace growth = cards::growth;

namespace {

// The order is that of the element type less one, and the counter texts and counter objects of the
// panel use the same index. Reordering one of them alone would show or name the wrong material.
const char* const kElementMaterials[] = {"item_firematerial", "item_watermaterial", "item_earthmaterial",
                                         "item_lightmaterial", "item_darkmaterial"};

void Click() {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
}

// The two tutorials number the same click differently: the level-up click is step 7 of "LevelUp"
// and step 6 of "RankUp". Callers therefore report both.
void Tutorial(const char* type, int step) {
    if (auto* tutorials = TutorialManager::Instance()) tutorials->ProgressTutorialIfActive(type, step);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void SetSlider(const engine::Ref<engine::Slider>& slider, float value) {
    // A value that is not finite is drawn as a full bar.
    if (slider) slider->SetValue(std::isfinite(value) ? value : 1.0f);
}

int Held(const std::string& id) {
    return PlayFabUserDataManager::instance ? PlayFabUserDataManager::instance->ReadRewardItemAmount(id) : 0;
}

std::string LevelText(int level) { return "Lv. " + std::to_string(level); }

// Rounds down and drops the decimals, so 123.9 is shown as 123.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::floor(value))); }

}  // namespace

void LevelUpandSkill::Awake() {
    if (!instance) instance = this;
    if (!PlayFabTitleDataManager::instance) Debug::LogError("TitleDataManager not found in the scene! 😱");
    if (!PlayFabUserDataManager::instance) Debug::LogError("PlayFabUserDataManager not found in the scene! 😱");
}

void LevelUpandSkill::OnDestroy() {
    // Only the registered panel clears the pointer; a second panel being destroyed leaves the
    // first one registered.
    if (instance == this) instance = nullptr;
}

void LevelUpandSkill::OnDisable() {
    // The reset has to run before the sliders are zeroed, because it sets the experience sliders
    // to the card's real fraction.
    ResetUIElements();
    SetSlider(predictExp, 0);
    SetSlider(predictExpLevelup, 0);
    SetSlider(Exp, 0);
    slidertime = 0;
    cards::SetActive(resourceMessage.get(), false);
}

bool LevelUpandSkill::IsEvolutionRequired(int level) const {
    auto* titleData = PlayFabTitleDataManager::instance;
    // The level may be a predicted one, but the rank is that of the loaded card. A rank 1 card
    // predicted to reach level 20 is therefore stopped there if that row has a cost.
    return titleData && growth::IsEvolutionRequired(*titleData, level, selectedCardData.Card_Rank);
}

// ---- loading ------------------------------------------------------------------------------------

bool LevelUpandSkill::UpdateSelectedCardData() {
    auto* inventory = CardInventory::Instance();
    if (!inventory) {
        Debug::LogError("CardInventory instance not found!");
        return false;
    }
    auto* card = inventory->GetSelectedCardData();
    if (!card) {
        Debug::LogWarning("No card selected or card data not found!");
        return false;
    }
    // The panel works on this copy, so the rank used by the gate checks changes only when the card
    // is loaded again.
    selectedCardData = *card;
    cardId = card->cardId;
    currentLevel = card->Card_Level;
    currentExp = card->Card_Exp;
    predictedLevel = currentLevel;
    auto* titleData = PlayFabTitleDataManager::instance;
    auto* info = titleData ? titleData->ReadCardData(cardId) : nullptr;
    if (info) {
        auto stats = growth::StatsAt(*titleData, *info, currentLevel, card->Card_Rank);
        currentHp = predictedHp = stats.hp;
        currentAtk = predictedAtk = stats.atk;
    } else {
        Debug::LogWarning("Card data not found for card ID: " + cardId);
    }
    // This looks at the row's cost alone, not at the rank. It decides whether FillTexts also
    // writes the cost texts; whether a rank-up is due is asked through IsEvolutionRequired.
    canEvolve = titleData && growth::HasRankUpCost(titleData->ReadCardLevelData(currentLevel));
    // Loading again also drops the selection. That loses no potions, since selecting only moves
    // counts inside the panel and the real amounts are read afresh here.
    for (size_t i = 0; i < growth::kPotions.size(); ++i) held[i] = Held(growth::kPotions[i].itemId);
    selected = {};
    addedExp = 0;
    FillTexts();
    return true;
}

void LevelUpandSkill::FillTexts() {
    auto* titleData = PlayFabTitleDataManager::instance;
    auto* info = titleData ? titleData->ReadCardData(cardId) : nullptr;
    auto* skillData = info && titleData ? titleData->ReadCardSkillData(info->skill) : nullptr;
    // A missing skill row and a row without a name both show the "no skill" text, but only the
    // missing row is logged.
    if (!skillData || skillData->name.empty()) {
        if (info && !skillData) Debug::LogWarning("Skill data not found for skill ID: " + info->skill + " 😕");
        SetText(skillName, cards::Translate("CardInventory_InfoPopupAfter_NoSkill"));
        SetText(skillDescription, "");
    } else {
        SetText(skillName, skillData->name);
        SetText(skillDescription, cards::LocalisedEntry(skillData->desc));
    }
    SetText(Cost, std::to_string(Held("currency_coins")));
    for (size_t i = 0; i < held.size(); ++i) {
        SetText(heldTexts[i], std::to_string(held[i]));
        SetText(selectedTexts[i], std::to_string(selected[i]));
    }
    for (size_t i = 0; i < elementCounterTexts.size(); ++i)
        SetText(elementCounterTexts[i], std::to_string(Held(kElementMaterials[i])));
    SetText(universalCounterText, std::to_string(Held("item_universalmaterial")));
    SetText(lv, LevelText(currentLevel));
    SetText(aftlv, LevelText(predictedLevel));
    SetText(hp, Whole(currentHp));
    SetText(atk, Whole(currentAtk));
    SetText(afthp, Whole(predictedHp));
    SetText(aftatk, Whole(predictedAtk));
    if (canEvolve) ShowRankUpCosts();
}

void LevelUpandSkill::ShowRankUpCosts() {
    auto* titleData = PlayFabTitleDataManager::instance;
    auto* row = titleData ? titleData->ReadCardLevelData(currentLevel) : nullptr;
    auto* info = titleData ? titleData->ReadCardData(cardId) : nullptr;
    if (!row || !info) return;
    SetText(EvolutionCostText, std::to_string(row->coin));
    SetText(ElementMaterialText, std::to_string(row->elementMaterial));
    cards::SetActive(ElementMaterialObject.get(), row->elementMaterial != 0);
    SetText(UniversalMaterialText, std::to_string(row->universalMaterial));
    UpdateMaterialType(info->elementType);
}

void LevelUpandSkill::UpdateMaterialType(CardType::ElementType element) {
    // The element types with a counter start at 1, so type 1 maps to index 0 and type 5 to index
    // 4. Any other value is logged and leaves the counters as they were.
    const int index = static_cast<int>(element) - 1;
    if (index < 0 || index >= static_cast<int>(elementCounters.size())) {
        Debug::Log("Unknown element type: " + cards::ElementName(element));
        return;
    }
    for (int i = 0; i < static_cast<int>(elementCounters.size()); ++i)
        cards::SetActive(elementCounters[i].get(), i == index);
}

// ---- tabs -----------------------------------------------------------------------------------------

void LevelUpandSkill::openLevelpopup() {
    Click();
    SetButtons(true, true);
    if (Auto) Auto->interactable = true;
    // A false flag skips the loading for a single opening and sets itself back, so the next
    // opening loads the card.
    if (!shouldUpdateOnEnable) {
        shouldUpdateOnEnable = true;
        return;
    }
    // The card must be loaded before the tab is chosen, as the choice depends on its level and
    // rank. Without a card the panel is not activated.
    if (!UpdateSelectedCardData()) return;
    gameObject().SetActive(true);
    Tutorial("LevelUp", 5);
    Tutorial("RankUp", 4);
    // The level tab also opens at a gate whose row has no cost, since there is nothing to pay
    // there even if the rank is behind.
    if (growth::IsEvolutionComplete(currentLevel, selectedCardData.Card_Rank) || !IsEvolutionRequired(currentLevel)) {
        ShowLevelTab();
    } else {
        Tutorial("RankUp", 5);
        Tutorial("RankUp", 6);
        Tutorial("RankUp", 7);
        ShowEvolutionPopup();
    }
}

void LevelUpandSkill::ShowLevelTab() {
    cards::SetActive(levelTab.get(), true);
    cards::SetActive(skillTab.get(), false);
    cards::SetActive(evolutionPopup.get(), false);
    // The potions go back first, so that the prediction that follows starts from no added
    // experience and shows the card as it is.
    ResetUIElements();
    UpdatePredictedStats();
    cards::SetActive(closePanel.get(), true);
}

void LevelUpandSkill::level() {
    Click();
    if (IsEvolutionRequired(currentLevel)) {
        ShowEvolutionPopup();
        return;
    }
    ShowLevelTab();
}

void LevelUpandSkill::skill() {
    Click();
    // The reload also empties the potion selection, so returning to the level tab starts from the
    // full held counts.
    UpdateSelectedCardData();
    cards::SetActive(levelTab.get(), false);
    cards::SetActive(skillTab.get(), true);
    cards::SetActive(closePanel.get(), true);
}

void LevelUpandSkill::OnSkillButtonClick() {
    Click();
    cards::SetActive(levelTab.get(), false);
    cards::SetActive(skillTab.get(), false);
    cards::SetActive(evolutionPopup.get(), false);
    if (IsEvolutionRequired(currentLevel)) {
        ShowEvolutionPopup();
    } else {
        ShowLevelTab();
    }
    ClearSelection(false);
}

void LevelUpandSkill::SkillPopupMusic() {
    Click();
    UpdateSelectedCardData();
    ClearSelection(false);
}

void LevelUpandSkill::ShowLevelUpPopup() {
    ClearSelection(false);
    cards::SetActive(levelTab.get(), true);
}

void LevelUpandSkill::RefreshCardData() { UpdateSelectedCardData(); }

void LevelUpandSkill::AudioSound() { Click(); }

void LevelUpandSkill::close() {
    if (levelupTime) return;  // the answer of a level-up is awaited with the panel shown
    cards::SetActive(levelTab.get(), false);
    cards::SetActive(skillTab.get(), false);
    cards::SetActive(evolutionPopup.get(), false);
    cards::SetActive(closePanel.get(), false);
    cards::SetActive(AfterLevel.get(), false);
    cards::SetActive(Arrow.get(), false);
    SetSlider(predictExpLevelup, 0);
    gameObject().SetActive(false);
    // The detail popup is opened again for the same card once this panel is hidden.
    if (auto* inventory = CardInventory::Instance()) inventory->ShowCardDataPopup(cardId, true);
}

void LevelUpandSkill::ResetUIElements() {
    addedExp = 0;
    for (size_t i = 0; i < selected.size(); ++i) {
        // Held plus selected is the player's total for each potion, and every move between the two
        // keeps that sum. With 3 held and 2 selected, the reset gives 5 and 0.
        held[i] += selected[i];
        selected[i] = 0;
        SetText(selectedTexts[i], "0");
        SetText(heldTexts[i], std::to_string(held[i]));
    }
    SExpEffect = MExpEffect = LExpEffect = 0;
    if (!Exp || !predictExp) {
        Debug::LogWarning("One or both sliders are null! 😱");
        return;
    }
    auto* titleData = PlayFabTitleDataManager::instance;
    auto* row = titleData ? titleData->ReadCardLevelData(currentLevel) : nullptr;
    // 150 EXP of a needed 600 fills a quarter of the bar. A level without a row or without a need
    // shows it full, which also avoids a division by zero.
    const float fraction = row && row->exp > 0 ? static_cast<float>(currentExp) / static_cast<float>(row->exp) : 1.0f;
    SetSlider(Exp, fraction);
    SetSlider(predictExp, fraction);
}

// ---- potions --------------------------------------------------------------------------------------

void LevelUpandSkill::AddPotion(int kind) {
    if (levelupTime || currentLevel >= MaxLv) return;
    Click();
    // The gate is tested on the predicted level, so potions already selected count. Once they
    // bring the card to a gate it has not passed, further clicks add nothing.
    if (held[kind] <= 0 || IsEvolutionRequired(predictedLevel)) return;
    // Nothing more to gain once the prediction has reached the last level.
    auto* titleData = PlayFabTitleDataManager::instance;
    if (!titleData || !titleData->ReadCardLevelData(predictedLevel + 1) || predictedLevel >= MaxLv) return;
    addedExp += growth::kPotions[kind].exp;
    --held[kind];
    ++selected[kind];
    (kind == 0 ? SExpEffect : kind == 1 ? MExpEffect : LExpEffect) = selected[kind];
    UpdatePredictedStats();
}

void LevelUpandSkill::TakePotionBack(int kind) {
    if (levelupTime) return;
    Click();
    if (selected[kind] == 0) return;
    // Only the sum and the counts are undone here. The prediction is rebuilt from the card's own
    // level, so taking a potion back can lower the level without any step to reverse.
    addedExp -= growth::kPotions[kind].exp;
    ++held[kind];
    --selected[kind];
    (kind == 0 ? SExpEffect : kind == 1 ? MExpEffect : LExpEffect) = selected[kind];
    UpdatePredictedStats();
}

void LevelUpandSkill::OnClearButtonClick() {
    if (levelupTime) return;
    ClearSelection(true);
}

void LevelUpandSkill::ClearSelection(bool withSound) {
    if (withSound) Click();
    for (size_t i = 0; i < selected.size(); ++i) {
        held[i] += selected[i];
        selected[i] = 0;
    }
    addedExp = 0;
    SExpEffect = MExpEffect = LExpEffect = 0;
    SetSlider(predictExpLevelup, 0);
    cards::SetActive(AfterLevel.get(), false);
    cards::SetActive(Arrow.get(), false);
    // The predicted bar returns to the card's real bar first; the recalculation below then
    // overwrites it if the title data is present.
    if (Exp) SetSlider(predictExp, Exp->value());
    UpdatePredictedStats();
}

// Rebuilds the prediction from the current level and all added experience rather than from the
// last prediction. For example, level 5 with 40 EXP and one small potion starts the walk with 540;
// if level 5 needs 300, the card reaches level 6 with 240, and if level 6 needs 480 the bar stands
// at one half.
void LevelUpandSkill::UpdatePredictedStats() {
    auto* titleData = PlayFabTitleDataManager::instance;
    if (!titleData) return;
    auto* inventory = CardInventory::Instance();
    auto* owned = inventory ? inventory->GetCardById(cardId) : nullptr;
    // The owned record, unless a fetch that failed left it behind a stored level-up.
    if (owned && owned->Card_Level == currentLevel) currentExp = owned->Card_Exp;
    auto walk = growth::WalkExperience(*titleData, currentLevel, currentExp + addedExp, selectedCardData.Card_Rank, MaxLv);
    predictedLevel = walk.level;
    if (auto* info = titleData->ReadCardData(cardId)) {
        auto stats = growth::StatsAt(*titleData, *info, walk.level, selectedCardData.Card_Rank);
        // The current stats follow the prediction too, though the hp and atk texts are not written
        // here. After a level-up whose fetch failed, FillTexts prints these values without
        // computing them again.
        predictedHp = currentHp = stats.hp;
        predictedAtk = currentAtk = stats.atk;
    }
    SetText(aftlv, LevelText(walk.level));
    SetText(afthp, Whole(predictedHp));
    SetText(aftatk, Whole(predictedAtk));
    SetText(EvoulationHp, Whole(predictedHp));
    SetText(EvoulationAtk, Whole(predictedAtk));
    for (size_t i = 0; i < held.size(); ++i) {
        SetText(heldTexts[i], std::to_string(held[i]));
        SetText(selectedTexts[i], std::to_string(selected[i]));
    }
    auto* row = titleData->ReadCardLevelData(walk.level);
    const bool levelled = walk.level > currentLevel;
    SetSlider(predictExp, row && row->exp > 0 ? static_cast<float>(walk.exp) / static_cast<float>(row->exp) : 1.0f);
    // The second bar is either full or empty: full once at least one level is gained, while the
    // first bar shows the progress inside the predicted level.
    SetSlider(predictExpLevelup, levelled || !row ? 1.0f : 0.0f);
    cards::SetActive(AfterLevel.get(), levelled);
    cards::SetActive(Arrow.get(), levelled);
    if (Auto) Auto->interactable = true;
    slidertime = levelled ? 1 : 0;
}

void LevelUpandSkill::AutoAddExp() {
    if (levelupTime || currentLevel >= MaxLv) return;
    auto* titleData = PlayFabTitleDataManager::instance;
    if (!titleData) return;
    // The button is off only while this fill runs, as UpdatePredictedStats turns it on again at
    // the end.
    if (Auto) Auto->interactable = false;
    Click();
    Tutorial("LevelUp", 6);
    Tutorial("RankUp", 5);
    std::array<int, 3> totals{};
    // Potions picked by hand go back into the pool, so the fill replaces the selection instead of
    // adding to it. With 3 held and 2 selected, 5 are offered; if 4 are taken, 1 stays held.
    for (size_t i = 0; i < held.size(); ++i) totals[i] = held[i] + selected[i];
    auto picks = growth::AutoFill(*titleData, currentLevel, currentExp, selectedCardData.Card_Rank, totals);
    addedExp = picks.exp;
    selected = picks.counts;
    for (size_t i = 0; i < held.size(); ++i) held[i] = totals[i] - picks.counts[i];
    SExpEffect = selected[0];
    MExpEffect = selected[1];
    LExpEffect = selected[2];
    UpdatePredictedStats();
}

// ---- level-up -------------------------------------------------------------------------------------

void LevelUpandSkill::SetButtons(bool levelUp, bool evolution) {
    if (LeverUp) LeverUp->interactable = levelUp;
    if (evolutionButton) evolutionButton->interactable = evolution;
}

void LevelUpandSkill::ShowBlocker(bool shown) { cards::SetActive(WhitePanel.get(), shown); }

// Shared by the level-up and the rank-up: it logs the refusal and unlocks the panel again. It does
// not touch the potion selection, so the level-up clears that itself.
void LevelUpandSkill::OnRequestFailed(const std::string& message) {
    Debug::LogError("Failed to update card data in PlayFab: " + message + " 😓");
    if (auto* analytics = PlayFabAnalyticsManager::instance)
        analytics->Error("Playfab", "Failed to update card data in PlayFab:" + message);
    SetButtons(true, true);
    if (Auto) Auto->interactable = true;
    levelupTime = false;
    if (InternetManager::instance) InternetManager::instance->CheckInternetConnection(false);
    ShowBlocker(false);
}

engine::Task<> LevelUpandSkill::OnLevelUpButtonClick() {
    // The flag is set before the first wait, so a second click during the request ends here and
    // cannot send the same potions twice.
    if (levelupTime) co_return;
    SetButtons(false, false);
    if (currentLevel >= MaxLv) co_return;
    ShowBlocker(true);
    levelupTime = true;
    Click();
    Tutorial("LevelUp", 7);
    Tutorial("RankUp", 6);
    // The sum is taken from the selected counts and kept apart from addedExp, which the reload
    // sets to zero before the analytics call needs the amount. Two small potions and one medium
    // give 2 x 500 + 2500 = 3500.
    totalAddedExp = 0;
    for (size_t i = 0; i < selected.size(); ++i) totalAddedExp += selected[i] * growth::kPotions[i].exp;
    auto* titleData = PlayFabTitleDataManager::instance;
    auto* info = titleData ? titleData->ReadCardData(cardId) : nullptr;
    // With no potions selected, or without the card's data or level row, no request is sent and
    // the locks taken above are released.
    if (!info || !titleData->ReadCardLevelData(currentLevel) || totalAddedExp == 0) {
        ShowBlocker(false);
        levelupTime = false;
        SetButtons(true, true);
        co_return;
    }
    const int rank = selectedCardData.Card_Rank;
    // The walk has the same inputs as the one behind the prediction, so the level sent is the one
    // the player was shown.
    auto walk = growth::WalkExperience(*titleData, currentLevel, currentExp + totalAddedExp, rank, MaxLv);
    auto stats = growth::StatsAt(*titleData, *info, walk.level, rank);
    platform::backend::Json used = platform::backend::Json::object();
    // All three potion ids are sent, with 0 for a kind that was not used.
    for (size_t i = 0; i < selected.size(); ++i) used[growth::kPotions[i].itemId] = selected[i];
    platform::backend::ExecuteCloudScriptRequest request;
    request.FunctionName = "updateCardLevelAndInventory";
    request.FunctionParameter = {{"cardId", cardId}, {"newLevel", walk.level}, {"newExp", walk.exp},
                                 {"newHp", stats.hp}, {"newAtk", stats.atk}, {"expUsed", used}};
    auto reply = co_await platform::backend::BackendClient::Instance().ExecuteCloudScriptAsync(std::move(request));
    if (!reply.ok()) {
        // Nothing was stored: the old level, potions and stats come back.
        OnRequestFailed(reply.Error->ErrorMessage);
        ClearSelection(false);
        co_return;
    }
    Debug::Log("Successfully updated card data in PlayFab! 🎉");
    // Kept before the reload overwrites currentLevel, because the analytics call reports both the
    // old and the new level.
    const int previousLevel = currentLevel;
    bool fetched = false;
    if (auto* data = PlayFabUserDataManager::instance) fetched = co_await data->FetchInventory();
    if (fetched) {
        // The fetch must have finished before this reload, which reads the new level, experience
        // and potion counts from the inventory.
        SetButtons(true, true);
        UpdateSelectedCardData();
    } else {
        if (InternetManager::instance) InternetManager::instance->CheckInternetConnection(false);
        // Stored, though the fetch that would show it failed: show what was stored.
        selectedCardData.Card_Level = currentLevel = predictedLevel = walk.level;
        selectedCardData.Card_Exp = currentExp = walk.exp;
        selected = {};
        addedExp = 0;
        FillTexts();
    }
    if (auto* analytics = PlayFabAnalyticsManager::instance)
        analytics->CardGlow(cardId, currentLevel, selectedCardData.Card_Rank, previousLevel, selectedCardData.Card_Rank,
                            totalAddedExp, "Levelup");
    SetText(EvoulationLv, LevelText(currentLevel));
    ResetUIElements();
    UpdatePredictedStats();
    // The lock is held through the fetch and the redraw, so no potion can be moved between the old
    // counts and the new ones.
    levelupTime = false;
    cards::SetActive(AfterLevel.get(), false);
    cards::SetActive(Arrow.get(), false);
    ShowBlocker(false);
    // A level-up that ends at an unpaid gate leads straight to the rank-up popup, for instance
    // when a rank 1 card reaches level 20 and that row has a cost.
    if (IsEvolutionRequired(currentLevel)) {
        ShowEvolutionPopup();
        Tutorial("RankUp", 7);
    } else {
        Tutorial("LevelUp", 8);
    }
}

// ---- rank-up --------------------------------------------------------------------------------------

void LevelUpandSkill::ShowEvolutionPopup() {
    auto* titleData = PlayFabTitleDataManager::instance;
    // If the rank is already sufficient, nothing opens and only the blocker is hidden. The blocker
    // is also hidden when data is missing.
    if (!growth::IsEvolutionComplete(currentLevel, selectedCardData.Card_Rank)) {
        auto* row = titleData ? titleData->ReadCardLevelData(currentLevel) : nullptr;
        auto* info = titleData ? titleData->ReadCardData(cardId) : nullptr;
        if (row && info) {
            ShowRankUpCosts();
            // The bonus is added to the factor, not multiplied with it. With a base of 200, a
            // strengthening of 0.5 and a bonus of 0.25, the popup shows 300 before and 350 after.
            auto after = growth::StatsAfterRankUp(*titleData, *info, currentLevel, selectedCardData.Card_Rank);
            SetText(EvoulationHp, Whole(currentHp));
            SetText(EvoulationAtk, Whole(currentAtk));
            SetText(EvoulationAftHp, Whole(after.hp));
            SetText(EvoulationAftAtk, Whole(after.atk));
            SetText(EvoulationLv, LevelText(currentLevel));
            cards::SetActive(levelTab.get(), false);
            cards::SetActive(evolutionPopup.get(), true);
            cards::SetActive(closePanel.get(), true);
        } else {
            Debug::LogError("Failed to show evolution popup: missing level or card data");
        }
    }
    ShowBlocker(false);
}

engine::Task<> LevelUpandSkill::EvolutionUp() {
    // The button's state doubles as the lock: it is turned off below before the request, so a
    // repeated call returns here. A shortage message still on screen blocks a new try as well.
    if (isAnimatingMessage || (evolutionButton && !evolutionButton->interactable)) co_return;
    ShowBlocker(true);
    Click();
    if (evolutionButton) evolutionButton->interactable = false;
    Tutorial("RankUp", 8);
    auto* titleData = PlayFabTitleDataManager::instance;
    auto* row = titleData ? titleData->ReadCardLevelData(currentLevel) : nullptr;
    auto* info = titleData ? titleData->ReadCardData(cardId) : nullptr;
    if (!row || !info) {
        Debug::LogError("Failed to fetch level or card data");
        ShowBlocker(false);
        if (evolutionButton) evolutionButton->interactable = true;
        co_return;
    }
    auto* data = PlayFabUserDataManager::instance;
    const int coins = Held("currency_coins");
    const int element = data ? data->ReadElementMaterialAmount(info->elementType) : 0;
    const int universal = Held("item_universalmaterial");
    // The amounts are compared before a request is made, so a shortage costs no backend call. Only
    // one missing resource is named, in the order coins, element material, universal material.
    if (coins < row->coin || element < row->elementMaterial || universal < row->universalMaterial) {
        Debug::LogWarning("Not Enough Resources For Ascension");
        const int index = static_cast<int>(info->elementType) - 1;
        std::string name;
        if (coins < row->coin) {
            auto* currency = titleData->ReadCurrencyData("currency_coins");
            name = currency ? cards::LocalisedEntry(currency->currencyName) : "currency_coins";
        } else {
            // An element outside the five has no material id, so the message falls back to a
            // general wording. An id without item data is shown as it is.
            const std::string id = element < row->elementMaterial
                                       ? (index >= 0 && index < 5 ? kElementMaterials[index] : "")
                                       : "item_universalmaterial";
            auto* item = id.empty() ? nullptr : titleData->ReadItemData(id);
            name = item ? cards::LocalisedEntry(item->itemName) : id.empty() ? "Elemental Material" : id;
        }
        ShowResourceMessage(
            engine::Format(cards::Translate("CardInventory_AscensionNotEnoughResourceMsg"), name));
        ShowBlocker(false);
        if (evolutionButton) evolutionButton->interactable = true;
        co_return;
    }
    platform::backend::ExecuteCloudScriptRequest request;
    request.FunctionName = "evolveCard";
    request.FunctionParameter = {{"cardId", cardId}, {"currentLevel", currentLevel}, {"coinCost", row->coin},
                                 {"elementMaterialCost", row->elementMaterial},
                                 {"universalMaterialCost", row->universalMaterial}};
    auto reply = co_await platform::backend::BackendClient::Instance().ExecuteCloudScriptAsync(std::move(request));
    if (!reply.ok()) {
        // The popup stays open with its old costs, and the button is on again for another try.
        OnRequestFailed(reply.Error->ErrorMessage);
        co_return;
    }
    if (evolutionButton) evolutionButton->interactable = true;
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("cardrankup");
    // The new rank is read back from the inventory before the panel shows it.
    bool fetched = false;
    if (data) fetched = co_await data->FetchInventory();
    if (!fetched && InternetManager::instance) InternetManager::instance->CheckInternetConnection(false);
    cards::SetActive(evolutionPopup.get(), false);
    // Shows the next multiple of 10 above the current level: a card that ranked up at 20 gets "Lv.
    // 30".
    SetText(EvoulationLv, LevelText((currentLevel / 10) * 10 + 10));
    shouldUpdateOnEnable = true;
    Debug::Log("Evolution successful!");
    // The new rank must be loaded before the level tab is drawn. The prediction there uses the
    // loaded rank, and with the old one it would still stop at this gate.
    UpdateSelectedCardData();
    ShowLevelTab();
    ShowBlocker(false);
    Tutorial("RankUp", 9);
}

void LevelUpandSkill::ShowResourceMessage(const std::string& text) {
    SetText(resourceMessageText, text);
    // The task is not awaited, so EvolutionUp goes on at once to hide the blocker and turn its
    // button on, while the flag keeps new tries out until the message is gone.
    AnimateResourceMessage();
}

engine::Task<> LevelUpandSkill::AnimateResourceMessage() {
    if (!resourceMessage) co_return;
    isAnimatingMessage = true;
    resourceMessage->SetActive(true);
    co_await engine::Delay(2500);  // the rise (1.5 s) and the fade that ends 1 s after it
    // The reference is tested again because the object may have gone during the wait.
    if (resourceMessage) resourceMessage->SetActive(false);
    isAnimatingMessage = false;
}
