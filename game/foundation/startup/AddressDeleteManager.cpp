/*
 * Remembers which cached content each book used and deletes the files of the oldest book once too
 * many books are recorded. Start loads the book list, and InitNowAddressRecordData must choose the
 * current book before records are added or saved. The book list and each book's record are kept in
 * Prefs as texts joined by colons. The book list runs from oldest to most recent, and
 * ClearOldAddressRecordData takes from its front.
 */
#include "game/foundation/startup/AddressDeleteManager.h"

#include <algorithm>

#include "engine/content/Addressables.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/io/ConfinedFolder.h"
#include "engine/text/Format.h"
#include "game/foundation/startup/PersistentInstance.h"

namespace Tavrek {
namespace {

// Despite its name, this key holds the joined book ids and not a number.
constexpr const char* kBookCountKey = "AddressRecord_BookCount";
constexpr const char* kRecordPrefix = "AddressRecord_";

std::vector<std::string> SplitRecord(const std::string& text) {
    std::vector<std::string> out;
    // An empty text must give no parts; the loop below would return one empty part.
    if (text.empty()) return out;
    size_t start = 0;
    for (;;) {
        const size_t colon = text.find(':', start);
        out.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) return out;
        start = colon + 1;
    }
}

// The reverse of SplitRecord: "a" and "b" give "a:b". A part that contains a colon would come back
// as two.
std::string JoinRecord(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? ":" : "") + parts[i];
    return out;
}

}  // namespace

AddressDeleteManager* AddressDeleteManager::instance = nullptr;

void AddressDeleteManager::Awake() { ClaimPersistentInstance(instance, *this); }

void AddressDeleteManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void AddressDeleteManager::Start() {
    m_addressBookCount = engine::Prefs::GetString(kBookCountKey);
    m_addressBookStore = SplitRecord(m_addressBookCount);
}

void AddressDeleteManager::InitNowAddressRecordData(const std::string& _bookID, int _chapterIndex) {
    // Records of the previous book that were not saved are dropped here, so SaveAddressRecordData
    // has to come before a change of book.
    m_nowStoreAddressRecord.clear();
    m_nowBookID = _bookID;
    m_nowChapterIndex = _chapterIndex;
    m_nowReadedAddressRecord = engine::Prefs::GetString(kRecordPrefix + _bookID);
    m_nowStoreAddressRecord = SplitRecord(m_nowReadedAddressRecord);
}

void AddressDeleteManager::AddNewAddressRecordData(const std::string& _addressRecord) {
    // A record contained in one already held is skipped: with "abc_1" recorded, "abc" is not
    // added, but "abc_12" is.
    for (const auto& recorded : m_nowStoreAddressRecord)
        if (recorded.find(_addressRecord) != std::string::npos) return;
    m_nowStoreAddressRecord.push_back(_addressRecord);
}

void AddressDeleteManager::AddNewAddressBookStore() {
    // Removing the id before adding it at the end moves a reopened book to the newest place and
    // keeps it listed once.
    std::erase(m_addressBookStore, m_nowBookID);
    m_addressBookStore.push_back(m_nowBookID);
    SaveBookStore();
}

void AddressDeleteManager::SaveAddressRecordData() {
    m_nowReadedAddressRecord = JoinRecord(m_nowStoreAddressRecord);
    engine::Prefs::SetString(kRecordPrefix + m_nowBookID, m_nowReadedAddressRecord);
}

void AddressDeleteManager::ClearOldAddressRecordData() {
    // With a limit of 3, nothing happens at three books and the fourth makes the oldest go. A
    // negative limit counts as 0, since the cast would otherwise turn it into a huge number. At
    // most one book is cleared per call.
    if (m_addressBookStore.size() <= static_cast<size_t>(std::max(m_clearDataIndex, 0))) return;
    const std::string oldest = m_addressBookStore.front();
    m_tobeDeleteRecord = engine::Prefs::GetString(kRecordPrefix + oldest);
    if (m_tobeDeleteRecord.empty()) return;
    m_tobeDeleteRecordStore = SplitRecord(m_tobeDeleteRecord);
    for (const auto& fragment : m_tobeDeleteRecordStore) DeleteCachedFiles(fragment);
    // The record is emptied and the book unlisted only after its files were handled, as the
    // fragments are needed to find them.
    engine::Prefs::SetString(kRecordPrefix + oldest, "");
    m_addressBookStore.erase(m_addressBookStore.begin());
    SaveBookStore();
}

void AddressDeleteManager::SaveBookStore() {
    m_addressBookCount = JoinRecord(m_addressBookStore);
    engine::Prefs::SetString(kBookCountKey, m_addressBookCount);
}

void AddressDeleteManager::DeleteCachedFiles(const std::string& fragment) {
    const char* line = nullptr;
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: line = "_allPath2[{0}] : {1}"; break;
        case engine::RuntimePlatform::WindowsEditor: line = "_allPath[{0}] : {1}"; break;
        default: return;
    }
    // Files are matched by substring, so a very short fragment would hit unrelated files, and an
    // empty one would match them all.
    if (fragment.size() < kMinFragmentLength) {
        engine::Debug::LogError("Content record \"" + fragment + "\" is too short to delete by; skipped");
        return;
    }
    // Matched inside the cache only, so that the cache folder's own path never matches.
    const auto cache = engine::ConfinedFolder::Inside(engine::ContentCache::path());
    // The names are collected before anything is deleted, so deleting does not disturb the loop.
    const auto files = cache.ListFilesRecursive();
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i].find(fragment) == std::string::npos) continue;
        engine::Debug::LogError(engine::Format(line, static_cast<int>(i), cache.PathOf(files[i])));
        cache.Delete(files[i]);
    }
}

}  // namespace Tavrek
