#pragma once
// Shared pieces of the title-data tests: a log capture, a translation manager with two languages, and
// rows built from a base row with some columns changed or removed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"

namespace titledata_test {

using Json = nlohmann::ordered_json;
// Column changes: a value replaces or adds the column, none removes it.
using Changes = std::vector<std::pair<std::string, std::optional<Json>>>;

inline Json WithChanges(Json row, const Changes& changes) {
    for (const auto& [column, value] : changes) {
        if (value) {
            row[column] = *value;
        } else {
            row.erase(column);
        }
    }
    return row;
}

inline std::string TableOf(std::initializer_list<Json> rows) { return Json(rows).dump(); }

class TitleDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        echo_ = engine::Debug::EchoToStderr();
        engine::Debug::SetEchoToStderr(false);
        listener_ = engine::Debug::AddListener([this](const engine::LogEntry& e) { logs.push_back(e); });
        languages_.numOfLanguages = 2;
        MultiLanguageManager::instance = &languages_;
        engine::ClearFormatWarnings();
    }
    void TearDown() override {
        MultiLanguageManager::instance = nullptr;
        engine::Debug::RemoveListener(listener_);
        engine::Debug::SetEchoToStderr(echo_);
    }

    int Count(engine::LogLevel level, const std::string& part) const {
        int n = 0;
        for (const auto& e : logs) n += (e.level == level && e.message.find(part) != std::string::npos) ? 1 : 0;
        return n;
    }
    bool Logged(engine::LogLevel level, const std::string& part) const { return Count(level, part) > 0; }

    std::vector<engine::LogEntry> logs;

private:
    // The tables read their language count from it.
    MultiLanguageManager languages_;
    bool echo_ = true;
    int listener_ = 0;
};

}  // namespace titledata_test
