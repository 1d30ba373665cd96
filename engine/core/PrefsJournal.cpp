#include "engine/core/PrefsJournal.h"

#include <cstring>

namespace engine::prefs_journal {
namespace {

constexpr char kMagic[4] = {'P', 'J', 'R', '1'};

void PutLe(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint64_t GetLe(std::string_view in, std::size_t at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t{static_cast<unsigned char>(in[at + i])} << (8 * i);
    return value;
}

std::uint64_t Fnv(std::string_view a, std::string_view b) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::string_view part : {a, b}) {
        for (char c : part) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

}  // namespace

std::string Frame(std::uint64_t epoch, std::string_view payload) {
    std::string out(kMagic, sizeof kMagic);
    PutLe(out, epoch, 8);
    PutLe(out, payload.size(), 4);
    PutLe(out, Fnv(out, payload), 8);
    out += payload;
    return out;
}

Records Read(std::string_view bytes) {
    Records records;
    std::size_t at = 0;
    while (bytes.size() - at >= kHeaderSize) {
        if (std::memcmp(bytes.data() + at, kMagic, sizeof kMagic) != 0) break;
        const std::uint64_t epoch = GetLe(bytes, at + 4, 8);
        const std::uint64_t length = GetLe(bytes, at + 12, 4);
        if (length > bytes.size() - at - kHeaderSize) break;
        const std::string_view payload = bytes.substr(at + kHeaderSize, length);
        if (GetLe(bytes, at + 16, 8) != Fnv(bytes.substr(at, 16), payload)) break;
        if (records.payloads.empty()) records.epoch = epoch;
        else if (epoch != records.epoch) break;
        records.payloads.push_back(payload);
        at += kHeaderSize + length;
    }
    records.end = at;
    return records;
}

}  // namespace engine::prefs_journal
