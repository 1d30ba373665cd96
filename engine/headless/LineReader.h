#pragma once
// Lines from a file descriptor (a terminal or a pipe), waiting with poll so that a stop request
// (StopSignal) ends the wait at once.
#include <functional>
#include <string>

namespace engine {

class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd) {}
    // The next line without its line break; false at the end of input, on a read error or once a
    // stop is requested. A last line without a line break still counts.
    bool Next(std::string& line);
    // The same, calling idle about every idleMs while no line is there (a window keeps drawing and
    // taking its events); idle returning false ends the input as its end would.
    using Idle = std::function<bool()>;
    bool Next(std::string& line, const Idle& idle, int idleMs = 16);

private:
    int fd_;
    std::string buffer_;
    bool eof_ = false;
};

}  // namespace engine
