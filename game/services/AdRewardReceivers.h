#pragma once
// Who pays the reward of a watched rewarded ad, by callback number. A screen registers its
// receiver while it can pay; the ad manager runs the receiver of the shown ad's number at the end
// of the frame in which the ad network reported the reward. A number whose receiver is gone (its
// owner destroyed, or never registered) drops the reward with a log line.
#include <functional>

#include "engine/core/scene/Component.h"

namespace AdRewardCallback {
constexpr int ChapterBonus = 0;  // the chapter-end bonus popup
constexpr int ShopEnergy = 1;    // the shop's grant, whoever started the ad
constexpr int ShopDiamonds = 2;
constexpr int DailyLogin = 3;    // the daily-login reward double
constexpr int ShopShards = 4;
constexpr int ChatGift = 5;      // the chat gift shop
constexpr int Count = 6;
}  // namespace AdRewardCallback

class AdRewardReceivers {
public:
    using Receiver = std::function<void()>;

    // The receiver runs only while owner lives; a later registration of the number replaces
    // the earlier one. Numbers outside 0..5 are refused with a warning.
    static void Register(int callbackID, engine::Component& owner, Receiver receiver);
    // Removes the number's receiver when owner is the one that registered it.
    static void Unregister(int callbackID, const engine::Component& owner);
    // Whether the number has a receiver whose owner lives.
    static bool HasReceiver(int callbackID);
    // Runs the number's live receiver and returns true; otherwise logs that the reward was
    // dropped and returns false.
    static bool Dispatch(int callbackID);
};
