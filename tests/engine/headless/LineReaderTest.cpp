#include "engine/headless/LineReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

#include "engine/core/StopSignal.h"

namespace {

struct Pipe {
    int fd[2] = {-1, -1};
    Pipe() { EXPECT_EQ(::pipe(fd), 0); }
    ~Pipe() {
        for (int f : fd)
            if (f >= 0) ::close(f);
    }
    void Write(const std::string& text) { ASSERT_EQ(::write(fd[1], text.data(), text.size()), static_cast<ssize_t>(text.size())); }
    void CloseWriter() { ::close(fd[1]), fd[1] = -1; }
};

}  // namespace

TEST(LineReader, ReadsPipedLinesUpToTheEndIncludingALastLineWithoutBreak) {
    Pipe pipe;
    pipe.Write("help\n\nquit");
    pipe.CloseWriter();
    engine::LineReader reader(pipe.fd[0]);
    std::string line;
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, "help");
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(reader.Next(line));
    EXPECT_EQ(line, "quit");
    EXPECT_FALSE(reader.Next(line));
}

TEST(LineReader, AStopRequestEndsAWaitForInput) {
    Pipe pipe;  // stays open and empty: only the stop can end the wait
    engine::LineReader reader(pipe.fd[0]);
    std::thread stopper([] { engine::StopSignal::Raise(SIGINT); });
    std::string line;
    EXPECT_FALSE(reader.Next(line));
    stopper.join();
    EXPECT_TRUE(engine::StopSignal::Requested());
    engine::StopSignal::Clear();
}

TEST(LineReader, IdleRunsWhileNoLineIsThereAndCanEndTheInput) {
    Pipe pipe;
    engine::LineReader reader(pipe.fd[0]);
    std::string line;
    int idles = 0;
    // A line already there is read without idling.
    pipe.Write("look\n");
    ASSERT_TRUE(reader.Next(line, [&] { return ++idles, true; }, 0));
    EXPECT_EQ(line, "look");
    EXPECT_EQ(idles, 0);
    // Nothing there: idle runs until it says the input is over (a closed window).
    EXPECT_FALSE(reader.Next(line, [&] { return ++idles < 3; }, 0));
    EXPECT_EQ(idles, 3);
    // A line arriving while idling is read on the next poll.
    idles = 0;
    EXPECT_TRUE(reader.Next(line, [&] {
        if (++idles == 2) pipe.Write("tap 1\n");
        return true;
    }, 0));
    EXPECT_EQ(line, "tap 1");
    EXPECT_EQ(idles, 2);
}
