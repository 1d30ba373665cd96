#pragma once
// The battle team in the local settings store: "TeamSlot_{0}" holds the card id of each of the
// five slots (a missing key or empty text is an empty slot) and "FilledTeamSlots" the count of
// filled slots. Written straight to the store (not backed up), so the team stays on the device.
#include <array>
#include <string>

#include "engine/core/Prefs.h"

struct TeamSlotPrefs {
    static constexpr int kSlotCount = 5;
    static constexpr const char* kFilledTeamSlots = "FilledTeamSlots";

    static std::string Key(int slot) { return "TeamSlot_" + std::to_string(slot); }
    // The card id in a slot, empty when the slot is empty.
    static std::string Read(int slot) { return engine::Prefs::GetString(Key(slot), ""); }
    static std::array<std::string, kSlotCount> ReadAll() {
        std::array<std::string, kSlotCount> team;
        for (int s = 0; s < kSlotCount; ++s) team[s] = Read(s);
        return team;
    }
    static int CountFilled() {
        int filled = 0;
        for (const auto& id : ReadAll()) filled += id.empty() ? 0 : 1;
        return filled;
    }
};
