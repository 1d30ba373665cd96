/*
 * Hands out lines from buffer_, which read fills in chunks of up to 4096 bytes, and waits in poll
 * on the input and the stop signal's descriptor together. Each pass looks at the stop request
 * first, then at buffered text, and only then waits.
 */
#include "engine/headless/LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/StopSignal.h"

namespace engine {

bool LineReader::Next(std::string& line) { return Next(line, {}, -1); }

bool LineReader::Next(std::string& line, const Idle& idle, int idleMs) {
    const int timeout = idle ? idleMs : -1;
    for (;;) {
        if (StopSignal::Requested()) return false;
        if (auto end = buffer_.find('\n'); end != std::string::npos) {
            line.assign(buffer_, 0, end);
            buffer_.erase(0, end + 1);
            return true;
        }
        if (eof_) {
            if (buffer_.empty()) return false;
            line = std::move(buffer_);
            buffer_.clear();
            return true;
        }
        pollfd fds[2] = {{fd_, POLLIN, 0}, {StopSignal::WakeFd(), POLLIN, 0}};
        // Without a wake descriptor poll is given one entry, and the second one's revents stays 0.
        int ready = ::poll(fds, fds[1].fd >= 0 ? 2 : 1, timeout);
        if (ready < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // Only a timeout gets here, and without idle the timeout is -1, so idle is set.
        if (ready == 0) {
            if (!idle()) return false;
            continue;
        }
        if (fds[1].revents) continue;  // the stop request is read above
        char chunk[4096];
        ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            eof_ = true;
        } else if (n == 0) {
            eof_ = true;
        } else {
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }
}

}  // namespace engine
