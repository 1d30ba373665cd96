// The content files the local backend reads: title data, drop tables, currencies and the
// item catalogue drawn from title data. The input replaces one of them.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/backend/local/BackendFailure.h"
#include "platform/backend/local/LocalContent.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

// Paths relative to the content root. The position in this list is what the input's first byte
// selects and what pairs each file with its original text.
const char* const kFiles[] = {"title-data/ItemData.json", "title-data/CardInfoData.json", "backend/drop-tables.json",
                              "backend/currencies.json", "title-data/MessageData.json"};

// TAVREK_CONTENT, when set, takes the place of the source tree's content folder. A file that
// cannot be opened yields an empty string, not an error.
std::string ContentFile(const std::string& relative) {
    const char* content = std::getenv("TAVREK_CONTENT");
    std::ifstream in(std::string(content ? content : TAVREK_SOURCE_DIR "/content") + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Swallows only BackendFailure, the accepted answer to bad content; any other exception escapes
// and stops the run.
template <class F>
void Try(F&& f) {
    try {
        f();
    } catch (const platform::backend::BackendFailure&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto originals = [] {
        std::vector<std::string> texts;
        for (const char* file : kFiles) texts.push_back(ContentFile(file));
        return texts;
    }();
    fuzz::Input input(data, size);
    // With five files, a first byte of 7 picks index 2, the drop tables.
    const size_t replaced = input.Byte() % std::size(kFiles);
    const std::string root = fuzz::ScratchFolder() + "/content";
    // Every file is written again each time, which undoes the replacement made by the previous
    // input.
    for (size_t i = 0; i < std::size(kFiles); ++i)
        fuzz::WriteFile(root + "/" + kFiles[i], i == replaced ? input.Rest() : originals[i]);
    platform::backend::LocalContent content(root);
    // Each query has its own Try, so one failure does not skip the others; within this loop, the
    // first failing key ends it.
    Try([&] {
        for (const auto& key : content.TitleDataKeys()) content.TitleData(key);
    });
    Try([&] { content.DropTable("starter"); });
    Try([&] { content.Currencies(); });
    Try([&] { content.Currency("DI"); });
    Try([&] { content.IsItem("item_001"); });
    Try([&] { content.IsCard("card_001"); });
    return 0;
}
