#pragma once
// Remembers, per book, which downloaded content bundles belong to it (name fragments of the
// bundles' cached files) and keeps the bundles of at most two books on the device by deleting
// the cached files of the least recently played book.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object. Records are local settings: "AddressRecord_BookCount" (book ids, least
// recent first, joined with ":") and "AddressRecord_" + book id (its fragments joined with ":").
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"

namespace Tavrek {

class AddressDeleteManager : public engine::Component {
public:
    // Shorter fragments are never used to delete: they could match unrelated files.
    static constexpr size_t kMinFragmentLength = 6;

    static AddressDeleteManager* instance;
    std::string m_nowBookID;
    int m_nowChapterIndex = 0;
    std::vector<std::string> m_nowStoreAddressRecord;
    std::string m_nowReadedAddressRecord;
    std::string m_addressBookCount;
    std::vector<std::string> m_addressBookStore;
    int m_clearDataIndex = 2;
    std::vector<std::string> m_tobeDeleteRecordStore;
    std::string m_tobeDeleteRecord;

    // Starts recording for a book (its stored fragments become the current list).
    void InitNowAddressRecordData(const std::string& _bookID, int _chapterIndex);
    // Adds a fragment unless a recorded one already contains it.
    void AddNewAddressRecordData(const std::string& _addressRecord);
    // Moves the current book to the most-recent end of the book list and saves the list.
    void AddNewAddressBookStore();
    void SaveAddressRecordData();
    // Evicts the least recently played book when more than m_clearDataIndex are listed.
    void ClearOldAddressRecordData();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SaveBookStore();
    // Deletes the content cache's files whose path inside the cache contains the fragment.
    static void DeleteCachedFiles(const std::string& fragment);
};

}  // namespace Tavrek
