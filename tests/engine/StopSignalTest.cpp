#include "engine/core/StopSignal.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <csignal>

using engine::StopSignal;

namespace {

bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1;
}

}  // namespace

TEST(StopSignal, EachStopSignalIsRecordedAndWakesTheWaiter) {
    struct sigaction saved[3];
    const int signals[] = {SIGINT, SIGTERM, SIGHUP};
    for (int i = 0; i < 3; ++i) ::sigaction(signals[i], nullptr, &saved[i]);
    StopSignal::Install();
    for (int signal : signals) {
        SCOPED_TRACE(signal);
        ASSERT_FALSE(StopSignal::Requested());
        ASSERT_FALSE(Readable(StopSignal::WakeFd()));
        ASSERT_EQ(std::raise(signal), 0);  // the process goes on
        EXPECT_TRUE(StopSignal::Requested());
        EXPECT_EQ(StopSignal::Number(), signal);
        EXPECT_EQ(StopSignal::ExitCode(), 128 + signal);
        EXPECT_TRUE(Readable(StopSignal::WakeFd()));
        StopSignal::Clear();
        EXPECT_EQ(StopSignal::ExitCode(), 0);
    }
    for (int i = 0; i < 3; ++i) ::sigaction(signals[i], &saved[i], nullptr);
}

TEST(StopSignal, AStopNotActedOnWithinTheGraceTimeEndsTheProcessWithItsExitCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StopSignal::Install(1);
            std::raise(SIGTERM);
            volatile unsigned long spins = 0;
            while (spins != 1) spins = 0;  // a frame that never ends
        },
        testing::ExitedWithCode(128 + SIGTERM), "");
}
