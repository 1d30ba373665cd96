#pragma once
// One running copy of the game per data folder: an exclusive lock on its lock file, held until the
// object goes away. The holder writes its process id into the file for the copy it refuses.
#include <memory>
#include <string>

namespace engine {

class DataFolderLock {
public:
    // Takes the lock of an existing folder. Null, with the reason in plain words, when the folder
    // cannot be written or another process holds the lock.
    static std::unique_ptr<DataFolderLock> Acquire(const std::string& folder, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
