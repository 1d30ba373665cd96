/*
 * Holds one receiver slot per ad number and runs it when a reward is dispatched. The methods find
 * the table through the current engine and check the number before indexing, so with no engine or
 * a number out of range nothing is stored or run. A slot counts as filled only while its owner
 * reference and its function both test true.
 */
#include "game/services/AdRewardReceivers.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/text/Format.h"

namespace {

struct Entry {
    engine::Ref<engine::Component> owner;
    AdRewardReceivers::Receiver receiver;
};

// One table per engine run, so a later run starts empty.
struct ReceiverTable {
    std::array<Entry, AdRewardCallback::Count> entries;
};

bool InRange(int callbackID) { return callbackID >= 0 && callbackID < AdRewardCallback::Count; }

ReceiverTable* Table() {
    auto* engine = engine::Engine::Current();
    return engine ? &engine->Service<ReceiverTable>() : nullptr;
}

}  // namespace

void AdRewardReceivers::Register(int callbackID, engine::Component& owner, Receiver receiver) {
    auto* table = Table();
    if (!InRange(callbackID) || !table) {
        engine::Debug::LogWarning(engine::Format("No rewarded ad callback {0}", callbackID));
        return;
    }
    table->entries[static_cast<size_t>(callbackID)] = {engine::Ref<engine::Component>(owner), std::move(receiver)};
}

void AdRewardReceivers::Unregister(int callbackID, const engine::Component& owner) {
    auto* table = Table();
    if (!InRange(callbackID) || !table) return;
    auto& entry = table->entries[static_cast<size_t>(callbackID)];
    // Another owner's entry stays. If A registers number 1 and B then replaces it, a late
    // Unregister from A leaves B's receiver in place.
    if (entry.owner.raw() == &owner) entry = {};
}

bool AdRewardReceivers::HasReceiver(int callbackID) {
    auto* table = Table();
    if (!InRange(callbackID) || !table) return false;
    const auto& entry = table->entries[static_cast<size_t>(callbackID)];
    return entry.owner && entry.receiver;
}

bool AdRewardReceivers::Dispatch(int callbackID) {
    // This also proves that the table exists and the number is in range, so the lookup below
    // repeats neither check.
    if (!HasReceiver(callbackID)) {
        engine::Debug::LogWarning(
            engine::Format("Rewarded ad reward for callback {0} dropped: no receiver is alive", callbackID));
        return false;
    }
    // A copy: the receiver may register or unregister while it runs.
    auto receiver = Table()->entries[static_cast<size_t>(callbackID)].receiver;
    receiver();
    return true;
}
