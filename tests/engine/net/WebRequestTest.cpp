/*
 * Sends real HTTP requests to a server on the loopback address and checks how WebRequest reports
 * replies, failures, timeouts and aborts. The fixture's routes echo a request, answer 404, break
 * off early or stall. Requests complete while frames run, so tests pump the engine until isDone
 * turns true. The stalled route runs on a server thread and shares a flag with the test, guarded
 * by a mutex and a condition variable.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>

#include "engine/core/tasks/Routine.h"
#include "engine/net/WebRequest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"

namespace {

using engine::net::WebRequest;
using engine::net::WebRequestResult;
using testing_support::PumpUntil;

class WebRequestTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
        // Echoes the method, a header and the body back.
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            // The reply is token, bar, body: token t and body "raw bytes" give "t|raw bytes". A
            // missing header reads as an empty string, so a bare GET yields "|".
            res.set_header("X-Method", req.method);
            res.set_content(req.get_header_value("X-Token") + "|" + req.body, "text/plain");
        };
        server.server().Get("/echo", echo);
        server.server().Post("/echo", echo);
        server.server().Put("/echo", echo);
        server.server().Delete("/echo", echo);
        server.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no", "text/plain");
        });
        // Announces 100 bytes, sends 10 and closes the connection.
        server.server().Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(100, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("0123456789", 10);
                // Returning false cancels the transfer, so the client sees the connection end 90
                // bytes short of the announced length.
                return false;
            });
        });
        // Answers only once the test lets it.
        server.server().Get("/stalled", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> hold(stallLock);
            // The predicate covers spurious wakeups and a release that came before the wait. The
            // five second cap lets the handler return even if no release comes.
            stallDone.wait_for(hold, std::chrono::seconds(5), [this] { return released; });
            res.set_content("late", "text/plain");
        });
        server.Start();
    }
    void TearDown() override {
        {
            // Set under the lock, so a handler that has just tested the flag but does not sleep
            // yet cannot miss the wakeup. This comes before the base class teardown, while a
            // handler may still be waiting.
            std::lock_guard<std::mutex> hold(stallLock);
            released = true;
        }
        stallDone.notify_all();
        EngineFixture::TearDown();
    }

    // Holds the request by shared pointer while frames run and hands the same one back. If pumping
    // gives up, the expectation fails but the test carries on.
    std::shared_ptr<WebRequest> Send(std::shared_ptr<WebRequest> request) {
        request->SendWebRequest();
        EXPECT_TRUE(PumpUntil([&] { return request->isDone(); }));
        return request;
    }

    testing_support::LoopbackServer server;
    std::mutex stallLock;
    std::condition_variable stallDone;
    bool released = false;
};

TEST_F(WebRequestTest, EveryMethodSendsItsHeadersAndBodyAndReadsTheReply) {
    struct Case {
        std::shared_ptr<WebRequest> request;
        std::string method, reply;
    };
    std::vector<Case> cases{{WebRequest::Get(server.Url("/echo")), "GET", "t|"},
                            {WebRequest::Post(server.Url("/echo"), "{\"a\":1}"), "POST", "t|{\"a\":1}"},
                            {WebRequest::Put(server.Url("/echo"), "raw bytes", "text/plain"), "PUT", "t|raw bytes"},
                            {WebRequest::Post(server.Url("/echo"), ""), "POST", "t|"},
                            {WebRequest::Delete(server.Url("/echo")), "DELETE", "t|"}};
    for (auto& c : cases) {
        c.request->SetRequestHeader("X-Token", "t");
        Send(c.request);
        EXPECT_EQ(c.request->result(), WebRequestResult::Success) << c.method << ": " << c.request->error();
        EXPECT_EQ(c.request->responseCode(), 200) << c.method;
        // Asked for in lower case although the server sends X-Method, since header names ignore
        // case.
        EXPECT_EQ(c.request->GetResponseHeader("x-method"), c.method);
        EXPECT_EQ(c.request->text(), c.reply) << c.method;
        EXPECT_FLOAT_EQ(c.request->downloadProgress(), 1.f);
    }
}

TEST_F(WebRequestTest, FailuresComeBackAsResultKindsWithAnErrorText) {
    auto missing = Send(WebRequest::Get(server.Url("/missing")));
    EXPECT_EQ(missing->result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_NE(missing->error().find("404"), std::string::npos) << missing->error();

    // The headers arrive intact and only the body is short, which is reported as a data error and
    // not as a connection error.
    auto truncated = Send(WebRequest::Get(server.Url("/truncated")));
    EXPECT_EQ(truncated->result(), WebRequestResult::DataProcessingError) << truncated->error();
    EXPECT_FALSE(truncated->error().empty());

    // A port nobody listens on: the server's own port once it is gone is not known, so take port 1.
    auto refused = Send(WebRequest::Get("http://127.0.0.1:1/none"));
    EXPECT_EQ(refused->result(), WebRequestResult::ConnectionError);
    // No reply came, so there is no status to report.
    EXPECT_EQ(refused->responseCode(), 0);

    auto fileUrl = Send(WebRequest::Get("file:///etc/hostname"));
    EXPECT_EQ(fileUrl->result(), WebRequestResult::ConnectionError) << "only web addresses are fetched";
    EXPECT_TRUE(fileUrl->data().empty());
}

TEST_F(WebRequestTest, ResultsArriveOnALaterFrameAndOfflineFailsWithoutTouchingTheNetwork) {
    auto request = WebRequest::Get(server.Url("/echo"));
    request->SendWebRequest();
    EXPECT_FALSE(request->isDone()) << "never inside the call";

    // Cut off after the first request was sent: that one must still finish, while the second fails
    // on the next frame. The single hit counted at the end shows that the second one did not reach
    // the server.
    SetReachable(false);
    auto offline = WebRequest::Get(server.Url("/echo"));
    offline->SendWebRequest();
    EXPECT_FALSE(offline->isDone());
    RunFrames(1);
    EXPECT_EQ(offline->result(), WebRequestResult::ConnectionError);
    SetReachable(true);
    EXPECT_TRUE(PumpUntil([&] { return request->isDone(); }));
    EXPECT_EQ(server.Hits("/echo"), 1);
}

TEST_F(WebRequestTest, AwaitableFromRoutinesAndTasks) {
    struct Caller : engine::Component {
        std::string viaRoutine, viaTask;
        // The address is taken by value so that the coroutine keeps its own copy; a reference to
        // the caller's temporary would dangle after the first suspension.
        engine::Routine Fetch(std::string url) {
            auto request = WebRequest::Get(url);
            co_await request->SendWebRequest();
            viaRoutine = request->text();
        }
        engine::Task<> FetchTask(std::string url) {
            auto request = WebRequest::Get(url);
            co_await request->SendAsync();
            viaTask = request->text();
        }
    };
    auto& caller = engine::CreateGameObject("Caller").AddComponent<Caller>();
    caller.StartRoutine(caller.Fetch(server.Url("/echo")));
    // The returned task is dropped at once, and the coroutine is still expected to run to its end.
    caller.FetchTask(server.Url("/echo"));
    EXPECT_TRUE(PumpUntil([&] { return !caller.viaRoutine.empty() && !caller.viaTask.empty(); }));
    EXPECT_EQ(caller.viaRoutine, "|");
    EXPECT_EQ(caller.viaTask, "|");
}

TEST_F(WebRequestTest, TimeoutAndAbortEndAStalledTransfer) {
    auto timed = WebRequest::Get(server.Url("/stalled"));
    // Has to run out before the stalled route's five second cap, or the late reply would turn this
    // into a success.
    timed->timeout = 1;
    Send(timed);
    EXPECT_EQ(timed->result(), WebRequestResult::ConnectionError);
    EXPECT_NE(timed->error().find("timed out"), std::string::npos) << timed->error();

    auto aborted = WebRequest::Get(server.Url("/stalled"));
    aborted->SendWebRequest();
    RunFrames(2);
    aborted->Abort();
    // Checked without running another frame: Abort settles the request inside the call and leaves
    // no transfer running.
    EXPECT_EQ(aborted->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(aborted->error(), "Request aborted");
    EXPECT_EQ(engine::net::HttpClient::RunningCount(), 0);
}

}  // namespace
