#pragma once
// Framing of the settings store's journal (prefs.journal beside prefs.json): one record per
// save, appended and synced once. A record is
//   "PJR1" | epoch (u64) | payload length (u32) | FNV-1a 64 of the three before the check (u64) | payload
// little-endian. The epoch is the journal's since it was last folded into prefs.json; reading
// stops at the first record that is cut short, fails its check or carries another epoch, so a
// torn tail, or the older records that a fold's truncation had not yet dropped, are not read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::prefs_journal {

inline constexpr std::size_t kHeaderSize = 24;

std::string Frame(std::uint64_t epoch, std::string_view payload);

struct Records {
    std::uint64_t epoch = 0;              // of the first record; 0 when there is none
    std::vector<std::string_view> payloads;  // views into the bytes read
    std::size_t end = 0;                  // bytes taken by the whole records
};
Records Read(std::string_view bytes);

}  // namespace engine::prefs_journal
