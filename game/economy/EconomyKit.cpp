/*
 * Gives the economy screens access to the audio, language, particle and error popup singletons,
 * testing for a missing one first, so a scene without it loses the sound, text or effect and
 * carries on. The functions keep no state apart from one constant table, so they can be called in
 * any order. Reward bursts are chosen by looking up the reward id in that table and scaling the
 * amount down to a particle count.
 */
#include "game/economy/EconomyKit.h"

#include <map>

#include "engine/text/Numbers.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/home/ParticleController.h"
#include "game/home/PopupError.h"

namespace economy {

void PlayClick() {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
}

std::string InCurrentLanguage(const std::vector<std::string>& texts) {
    if (texts.empty()) return {};
    const int index = MultiLanguageManager::instance ? MultiLanguageManager::instance->langIndex : 0;
    if (index >= 0 && static_cast<std::size_t>(index) < texts.size()) return texts[static_cast<std::size_t>(index)];
    return texts.front();
}

std::string Translate(const std::string& key) {
    return MultiLanguageManager::instance ? MultiLanguageManager::instance->ReadContent(key) : std::string();
}

bool PlayRewardParticles(const std::string& rewardId, int amount) {
    using Show = void (ParticleController::*)(int);
    static const std::map<std::string, Show> kEffects = {
        {"currency_diamonds", &ParticleController::ShowGetGemEffect},
        {"currency_shards", &ParticleController::ShowGetCoinEffect},
        {"currency_moonstones", &ParticleController::ShowGetMoonstoneEffect},
        {"currency_coins", &ParticleController::ShowGetMoneyEffect},
        {"item_exps", &ParticleController::ShowGetEXPSEffect},
        {"item_expm", &ParticleController::ShowGetEXPMEffect},
        {"item_expl", &ParticleController::ShowGetEXPLEffect},
        {"item_universalmaterial", &ParticleController::ShowGetUniMaterialEffect},
        {"item_firematerial", &ParticleController::ShowGetFireMaterialEffect},
        {"item_watermaterial", &ParticleController::ShowGetWaterMaterialEffect},
        {"item_earthmaterial", &ParticleController::ShowGetEarthMaterialEffect},
        {"item_energypotion", &ParticleController::ShowGetEnergyDrinkEffect},
    };
    auto it = kEffects.find(rewardId);
    if (it == kEffects.end()) return false;
    // 12 diamonds give 12 / 4 = 3 and 960 coins give 960 / 320 = 3. An amount below the divisor,
    // zero and negative ones included, gives 1.
    const int divisor = rewardId == "currency_coins" ? 320 : 4;
    const int count = amount >= divisor ? amount / divisor : 1;
    if (ParticleController::instance) (ParticleController::instance->*(it->second))(count);
    // True means that the id has a burst, even when no controller exists to play it.
    return true;
}

void ShowCallFailed() {
    if (PopupError::instance) PopupError::instance->ShowNoInternetConnectionOrGeneralErrorPopup();
}

bool IsDecimalInt(const std::string& text) {
    std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // Rejects the empty text (0 == 0) and a lone minus (1 == 1), which the digit loop would let
    // through.
    if (start == text.size()) return false;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    // The loop has settled the form, so the parse is left to settle the range: "2147483648" is all
    // digits but too large for an int.
    int value = 0;
    return engine::TryParseInt(text, value);
}

}  // namespace economy
