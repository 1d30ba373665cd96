#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/tasks/Event.h"
#include "engine/core/tasks/MainThread.h"
#include "engine/core/tasks/Task.h"
#include "engine/core/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

struct Host : engine::Component {
    std::vector<std::string> steps;

    engine::Routine Waits(std::string tag, float seconds) {
        steps.push_back(tag + ".begin");
        co_await engine::WaitForSeconds(seconds);
        steps.push_back(tag + ".end");
    }
    engine::Routine RealWait(float seconds) {
        co_await engine::WaitForSecondsRealtime(seconds);
        steps.push_back("real.end");
    }
    engine::Routine Parent() {
        steps.push_back("parent.begin");
        co_await Waits("child", 0.5f);
        steps.push_back("parent.end");
    }
    engine::Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame();
        steps.push_back("eof");
    }
    void LateUpdate() override { steps.push_back("late"); }

    engine::Task<int> Later(int v) {
        co_await engine::Delay(100);
        co_return v;
    }
    engine::Task<> Tied(bool* reached) {
        co_await engine::Delay(100);
        *reached = true;  // would touch a destroyed component without the tie
        steps.push_back("tied.after");
    }
};

class Routines : public EngineFixture {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
        host = &engine::CreateGameObject("Host").AddComponent<Host>();
        RunFrames(1);
    }
};

TEST_F(Routines, FirstStepRunsInsideStartAndSecondsFollowScaledTime) {
    host->StartRoutine(host->Waits("a", 1.0f));
    ASSERT_EQ(host->steps.back(), "a.begin");
    host->StartRoutine(host->RealWait(1.0f));
    RunFor(0.5);
    engine::Time::SetTimeScale(0.f);  // freezes scaled waits only
    RunFor(2);
    EXPECT_EQ(std::count(host->steps.begin(), host->steps.end(), "a.end"), 0);
    EXPECT_EQ(std::count(host->steps.begin(), host->steps.end(), "real.end"), 1);
    engine::Time::SetTimeScale(1.f);
    RunFor(0.6);
    EXPECT_EQ(std::count(host->steps.begin(), host->steps.end(), "a.end"), 1);
}

TEST_F(Routines, SameFrameWakeupsResumeInStartOrder) {
    host->StartRoutine(host->Waits("first", 0.1f));
    host->StartRoutine(host->Waits("second", 0.1f));
    host->steps.clear();
    RunFor(0.2);
    auto first = std::find(host->steps.begin(), host->steps.end(), "first.end");
    auto second = std::find(host->steps.begin(), host->steps.end(), "second.end");
    ASSERT_NE(first, host->steps.end());
    ASSERT_NE(second, host->steps.end());
    EXPECT_EQ(second - first, 1);  // same frame, no LateUpdate between them
}

TEST_F(Routines, NestedRoutineIsAwaitedAndEndOfFrameComesAfterLateUpdate) {
    host->steps.clear();
    host->StartRoutine(host->Parent());
    EXPECT_EQ(host->steps, (std::vector<std::string>{"parent.begin", "child.begin"}));
    RunFor(0.6);
    auto child = std::find(host->steps.begin(), host->steps.end(), "child.end");
    ASSERT_NE(child, host->steps.end());
    EXPECT_EQ(*(child + 1), "parent.end");
    host->steps.clear();
    host->StartRoutine(host->EndOfFrame());
    RunFrames(1);
    EXPECT_EQ(host->steps, (std::vector<std::string>{"late", "eof"}));
}

TEST_F(Routines, ParentStoppedWhileItsChildRunsStaysStoppedWhenTheChildEnds) {
    host->steps.clear();
    host->StopRoutine(host->StartRoutine(host->Parent()));  // no handle keeps the parent's state
    RunFor(0.6);  // the child runs on alone, well past the frame its parent was dropped in
    auto has = [&](const char* step) { return std::count(host->steps.begin(), host->steps.end(), step) > 0; };
    EXPECT_TRUE(has("child.end"));
    EXPECT_FALSE(has("parent.end"));
}

TEST_F(Routines, StopByHandleDeactivationAndDestructionEndRoutines) {
    auto h = host->StartRoutine(host->Waits("stopped", 0.1f));
    host->StopRoutine(h);
    EXPECT_FALSE(h.running());
    host->StartRoutine(host->Waits("deact", 0.1f));
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true);
    auto& other = engine::CreateGameObject("Other").AddComponent<Host>();
    other.StartRoutine(other.Waits("destroyed", 0.1f));
    engine::Destroy(&other.gameObject());
    RunFor(0.5);
    for (auto& s : host->steps) EXPECT_EQ(s.find(".end"), std::string::npos) << s;
}

TEST_F(Routines, WaitUntilPollsEachFrame) {
    bool flag = false;
    struct Poller : engine::Component {
        bool* flag;
        int done = 0;
        engine::Routine Run() {
            co_await engine::WaitUntil([this] { return *flag; });
            ++done;
        }
    };
    auto& p = engine::CreateGameObject("P").AddComponent<Poller>();
    p.flag = &flag;
    p.StartRoutine(p.Run());
    RunFrames(3);
    EXPECT_EQ(p.done, 0);
    flag = true;
    RunFrames(1);
    EXPECT_EQ(p.done, 1);
}

class Tasks : public Routines {};

engine::Task<int> Immediate() { co_return 7; }

TEST_F(Tasks, AwaitingAFinishedTaskContinuesInline) {
    std::vector<std::string> order;
    auto outer = [&]() -> engine::Task<> {
        order.push_back("before");
        int v = co_await Immediate();
        order.push_back("after " + std::to_string(v));
    };
    outer().Forget();
    order.push_back("returned");
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after 7", "returned"}));
}

TEST_F(Tasks, UnfinishedAwaitResumesOnTheFrameLoopNeverInsideTheCall) {
    engine::TaskCompletionSource<int> tcs;
    int got = 0;
    auto waiter = [&]() -> engine::Task<> { got = co_await tcs.GetTask(); };
    auto t = waiter();
    tcs.SetResult(5);
    EXPECT_EQ(got, 0);
    RunFrames(1);
    EXPECT_EQ(got, 5);
    EXPECT_TRUE(t.IsCompletedSuccessfully());
}

TEST_F(Tasks, DelayRunsOnUnscaledTime) {
    engine::Time::SetTimeScale(0.f);
    auto t = host->Later(3);
    RunFor(0.05);
    EXPECT_FALSE(t.IsCompleted());
    RunFor(0.1);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 3);
}

TEST_F(Tasks, FaultThrowsAtTheAwaiterAndFireAndForgetLogs) {
    auto fails = []() -> engine::Task<int> {
        co_await engine::Delay(10);
        throw std::invalid_argument("EN total amount is already 0. Subtraction will be ignored.");
    };
    std::string caught;
    auto awaiter = [&]() -> engine::Task<> {
        try {
            co_await fails();
        } catch (const std::invalid_argument& e) {
            caught = e.what();
        }
    };
    awaiter().Forget();
    fails().Forget();
    RunFor(0.1);
    EXPECT_EQ(caught, "EN total amount is already 0. Subtraction will be ignored.");
    EXPECT_EQ(logs().Count("EN total amount is already 0"), 1);  // only the unawaited one
}

TEST_F(Tasks, TaskTiedToADestroyedComponentDropsItsContinuation) {
    bool reached = false;
    auto& doomed = engine::CreateGameObject("Doomed").AddComponent<Host>();
    auto t = doomed.Tied(&reached);
    engine::Destroy(&doomed.gameObject());
    RunFor(0.3);
    EXPECT_FALSE(reached);
    EXPECT_TRUE(t.IsCanceled());
}

TEST_F(Tasks, CancellationAndWhenAll) {
    engine::CancellationTokenSource cts;
    auto delayed = engine::Delay(1000, cts.Token());
    cts.Cancel();
    RunFrames(1);
    EXPECT_TRUE(delayed.IsCanceled());
    auto all = engine::WhenAll({engine::Delay(50), engine::Delay(100)});
    RunFor(0.07);
    EXPECT_FALSE(all.IsCompleted());
    RunFor(0.05);
    EXPECT_TRUE(all.IsCompletedSuccessfully());
}

TEST_F(Tasks, PostedWorkRunsOnALaterFrame) {
    int ran = 0;
    engine::MainThread::Post([&] { ++ran; });
    EXPECT_EQ(ran, 0);
    RunFrames(1);
    EXPECT_EQ(ran, 1);
    engine::MainThread::PostAfterFrames(3, [&] { ++ran; });
    RunFrames(2);
    EXPECT_EQ(ran, 1);
    RunFrames(1);
    EXPECT_EQ(ran, 2);
}

TEST(EventTest, SnapshotNestedDispatchAndExceptionsReachTheRaiser) {
    engine::Event<int> ev;
    std::vector<std::string> seen;
    int second = 0;
    ev.Add([&](int v) {
        seen.push_back("a" + std::to_string(v));
        if (v == 1) ev.Invoke(2);  // nested dispatch
    });
    second = ev.Add([&](int v) {
        seen.push_back("b" + std::to_string(v));
        ev.Add([&](int w) { seen.push_back("late" + std::to_string(w)); });  // joins from the next call
    });
    ev.Invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
    ev.Remove(second);
    seen.clear();
    engine::Event<> throws;
    bool after = false;
    throws.Add([] { throw std::runtime_error("stop"); });
    throws.Add([&] { after = true; });
    EXPECT_THROW(throws.Invoke(), std::runtime_error);
    EXPECT_FALSE(after);
    EXPECT_TRUE(throws.HasSubscribers());
}

}  // namespace

namespace {

TEST_F(Routines, AHandlerOwnedByADestroyedObjectIsNeverCalledAgain) {
    engine::Event<int> ev;
    std::vector<std::string> seen;
    auto& doomed = engine::CreateGameObject("Doomed").AddComponent<Host>();
    ev.Add([&](int v) { seen.push_back("host" + std::to_string(v)); }, host);
    ev.Add([&](int v) {
        seen.push_back("doomed" + std::to_string(v));
        doomed.steps.push_back("called");  // would touch freed memory once destroyed
    }, &doomed);
    ev.Add([&](int v) { seen.push_back("last" + std::to_string(v)); });
    ev.Invoke(1);
    EXPECT_EQ(ev.Count(), 3u);

    engine::Destroy(&doomed.gameObject());
    RunFrames(1);
    ev.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"host1", "doomed1", "last1", "host2", "last2"}));
    EXPECT_EQ(ev.Count(), 2u);

    // Removing by owner matches however the owner's pointer is passed.
    ev.RemoveOwner(host);
    ev.Invoke(3);
    EXPECT_EQ(seen.back(), "last3");
    EXPECT_EQ(ev.Count(), 1u);
}

}  // namespace
