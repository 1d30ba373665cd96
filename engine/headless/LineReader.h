#pragma once
// Lines from a file descriptor (a terminal or a pipe), waiting with poll so that a stop request
// (StopSignal) ends the wait at once.
#include <string>

namespace engine {

class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd) {}
    // The next line without its line break; false at the end of input, on a read error or once a
    // stop is requested. A last line without a line break still counts.
    bool Next(std::string& line);

private:
    int fd_;
    std::string buffer_;
    bool eof_ = false;
};

}  // namespace engine
