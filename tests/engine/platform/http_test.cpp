/*
 * Sends real HTTP requests over loopback and checks what the server received and what the caller
 * got back. The servers run on threads of their own, while completions are counted as the test
 * steps frames, so each test sends, steps until its counter or flag changes, and then looks at the
 * results. Data recorded on a server thread is read under a mutex. StandIn answers fixed routes
 * through httplib, and RawListener keeps the unparsed bytes for checks that a parsed request could
 * not support.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/task.h"
#include "engine/platform/http.h"
#include "engine/testing/stepper.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Object;
using engine::testing::Stepper;

// Has no behaviour of its own; it gives requests a component as owner, whose destruction ends
// them.
class Caller : public Component {};

// A web server on 127.0.0.1 with a port chosen by the system.
class StandIn {
public:
    StandIn() {
        server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.status = 201;
            res.set_header("X-Reply", "one");
            res.set_content(req.body, "application/json");
        });
        server.Put("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content(req.body, "text/plain");
        });
        server.Get("/status/400", [](const httplib::Request&, httplib::Response& res) {
            res.status = 400;
            res.set_content("{\"message\":\"bad\"}", "application/json");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the reply back until the test ends it.
            for (int i = 0; i < 500 && !release; ++i) {
                // 500 waits of 10 ms hold the reply for about five seconds at most, so the handler
                // ends even if no test releases it.
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            res.set_content("late", "text/plain");
        });
        server.Delete("/item/7", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.status = 204;
        });
        server.Get("/picture", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Png1x1(), "image/png");
        });
        // Binding before the thread starts means the port is known by the time a test builds its
        // first URL.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() only ends a server that is already running.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~StandIn() {
        // Set before stopping, so that a handler still waiting in /slow leaves its loop within
        // about 10 ms and does not hold up the join.
        release = true;
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    static std::string Png1x1() {
        static const unsigned char png[] = {
            0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
            0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
            0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
            0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99,
            0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
        // The length is passed because the image contains zero bytes, which would end a C string
        // early.
        return std::string(reinterpret_cast<const char*>(png), sizeof(png));
    }

    struct Seen {
        std::string method, body;
        std::vector<std::pair<std::string, std::string>> headers;
    };
    // Returns a copy made under the lock, so the caller can go through it while the server records
    // another request.
    Seen seen() {
        std::lock_guard lock(mutex);
        return last;
    }

    httplib::Server server;
    int port = 0;
    // Atomic because the test thread sets it while a handler thread polls it.
    std::atomic<bool> release{false};

private:
    // Keeps just the latest request. The GET routes do not call it, so after a GET seen() still
    // describes an earlier request.
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex);
        last.method = req.method;
        last.body = req.body;
        last.headers.assign(req.headers.begin(), req.headers.end());
    }
    std::thread thread;
    std::mutex mutex;
    Seen last;
};

class HttpTest : public ::testing::Test {
protected:
    // Runs frames until every completion has come (bounded by wall time).
    bool Await(const int& count, int expected) {
        // The count is taken by reference because completions raise it while frames are stepped.
        // False means ten seconds passed first, so callers assert on the result.
        return stepper.StepUntilWithin([&] { return count >= expected; }, 10);
    }
    // Members are destroyed in reverse order, so the stepper goes first and the server outlives
    // it. The caller object is created last, once the stepper exists.
    StandIn standIn;
    Stepper stepper;
    Caller* caller = GameObject::Create("caller")->AddComponent<Caller>();
};

TEST_F(HttpTest, PostSendsHeadersInOrderAndTheRawBody) {
    int completions = 0;
    HttpResponse got;
    // C3 A9 is one character in UTF-8; the same two bytes must reach the server and come back
    // unchanged.
    auto req = HttpRequest::Post(standIn.Url("/echo"), "{\"name\":\"h\xC3\xA9llo\"}");
    req.SetRequestHeader("Content-Type", "application/json")
        .SetRequestHeader("Authorization", "Bearer abc")
        .SetRequestHeader("X-Order", "1");
    Http::Send(*caller, req, [&](const HttpResponse& r) {
        ++completions;
        got = r;
    });
    ASSERT_TRUE(Await(completions, 1));
    // A few more frames give a wrongly repeated completion the chance to show up in the count.
    stepper.StepFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(got.status, 201);
    EXPECT_EQ(got.error, "");
    EXPECT_EQ(got.text(), "{\"name\":\"h\xC3\xA9llo\"}");
    // The server sent X-Reply, so this lookup must ignore case.
    EXPECT_EQ(got.GetHeader("x-reply"), "one");
    EXPECT_EQ(got.GetHeader("Content-Type"), "application/json");
    auto seen = standIn.seen();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, "{\"name\":\"h\xC3\xA9llo\"}");
    // Gives the first value whose name matches exactly, or an empty string when the header is
    // absent.
    auto value = [&](const std::string& k) {
        for (auto& [hk, hv] : seen.headers) {
            if (hk == k)
                return hv;
        }
        return std::string();
    };
    EXPECT_EQ(value("Authorization"), "Bearer abc");
    EXPECT_EQ(value("Content-Type"), "application/json");
    EXPECT_EQ(value("X-Order"), "1");
}

// A socket bound to 127.0.0.1 on a port chosen by the system; returns the port.
int BindLoopback(int& fd) {
    // The descriptor is handed out even when binding fails and 0 is returned; closing it is up to
    // the caller.
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which asks the system to pick a free one; getsockname then tells which
    // it was.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
        return 0;
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    return ntohs(a.sin_port);
}

// Accepts one connection on 127.0.0.1 and keeps the request's bytes as they came.
class RawListener {
public:
    RawListener() {
        port = BindLoopback(fd);
        ::listen(fd, 1);
        // The socket is already listening here, so a client can connect before the thread reaches
        // accept.
        thread = std::thread([this] {
            int c = ::accept(fd, nullptr, nullptr);
            if (c < 0)
                return;
            std::string in;
            char buf[4096];
            // Headers and body may arrive in separate pieces, so reading goes on until both the
            // blank line and the word "end" have come. A request without that word would keep the
            // loop waiting until the peer closes.
            while (in.find("\r\n\r\n") == std::string::npos ||
                   in.find("end") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                // Zero means the peer closed the connection and a negative value is an error; what
                // came so far is kept.
                if (n <= 0)
                    break;
                in.append(buf, static_cast<std::size_t>(n));
            }
            {
                // Stored before the reply goes out, so a test that has seen its completion finds
                // the whole request here.
                std::lock_guard lock(mutex);
                request = in;
            }
            const char reply[] =
                "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
            ::send(c, reply, sizeof reply - 1, 0);
            ::close(c);
        });
    }
    // On Linux the shutdown wakes a thread blocked in accept, which then returns, so the join ends
    // even when no client ever connected.
    ~RawListener() {
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
        thread.join();
    }
    std::string received() {
        std::lock_guard lock(mutex);
        return request;
    }
    int fd = -1;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::string request;
};

TEST_F(HttpTest, HeadersGoOnTheWireInTheOrderGiven) {
    RawListener raw;
    int completions = 0;
    auto req = HttpRequest::Post("http://127.0.0.1:" + std::to_string(raw.port) + "/", "the end");
    // Neither sorted nor reverse sorted, so a client that keeps headers in a sorted map would fail
    // the order checks.
    req.SetRequestHeader("Zeta", "1").SetRequestHeader("Alpha", "2").SetRequestHeader("Mid", "3");
    Http::Send(*caller, req, [&](const HttpResponse&) { ++completions; });
    ASSERT_TRUE(Await(completions, 1));
    std::string wire = raw.received();
    auto z = wire.find("Zeta: 1\r\n"), a = wire.find("Alpha: 2\r\n"), m = wire.find("Mid: 3\r\n");
    ASSERT_NE(z, std::string::npos) << wire;
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(m, std::string::npos);
    EXPECT_LT(z, a);
    EXPECT_LT(a, m);
    // "the end" is seven characters long, and the body must be the last thing sent.
    EXPECT_EQ(wire.substr(wire.size() - 7), "the end");
}

TEST_F(HttpTest, VerbsAndStatusesAreReported) {
    // An empty method marks routes that the server does not record, for which seen() is not
    // checked.
    struct Case {
        HttpRequest request;
        long status;
        bool hasError;
        std::string body;
        std::string method;
    };
    std::vector<Case> cases = {
        {HttpRequest::Put(standIn.Url("/echo"), "put body"), 200, false, "put body", "PUT"},
        {HttpRequest::Delete(standIn.Url("/item/7")), 204, false, "", "DELETE"},
        {HttpRequest::Get(standIn.Url("/status/400")), 400, true, "{\"message\":\"bad\"}", ""},
        {HttpRequest::Head(standIn.Url("/status/400")), 400, true, "", ""},
        {HttpRequest::Get(standIn.Url("/missing")), 404, true, "", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.request.url);
        int completions = 0;
        HttpResponse got;
        Http::Send(*caller, c.request, [&](const HttpResponse& r) {
            ++completions;
            got = r;
        });
        ASSERT_TRUE(Await(completions, 1));
        EXPECT_EQ(got.status, c.status);
        // 400 and 404 carry an error text although the server replied, and their status and body
        // are still delivered.
        EXPECT_EQ(!got.error.empty(), c.hasError) << got.error;
        EXPECT_EQ(got.text(), c.body);
        // httplib answers HEAD through the GET handler, so the headers describe a body that is not
        // sent.
        if (c.request.method == engine::HttpMethod::Head) {
            EXPECT_EQ(got.GetHeader("Content-Type"), "application/json");
        }
        if (!c.method.empty()) {
            EXPECT_EQ(standIn.seen().method, c.method);
        }
    }
}

TEST_F(HttpTest, ARefusedConnectionCompletesOnceWithStatusZero) {
    // A port that was free a moment ago and has no listener now.
    int freePort = 0;
    {
        int fd = -1;
        freePort = BindLoopback(fd);
        ASSERT_GT(freePort, 0);
        ::close(fd);
    }
    int completions = 0;
    HttpResponse got;
    Http::Send(*caller, HttpRequest::Get("http://127.0.0.1:" + std::to_string(freePort) + "/"),
               [&](const HttpResponse& r) {
                   ++completions;
                   got = r;
               });
    ASSERT_TRUE(Await(completions, 1));
    stepper.StepFrames(5);
    EXPECT_EQ(completions, 1);
    // Zero stands for no HTTP reply at all, unlike 400 or 404 where a server answered.
    EXPECT_EQ(got.status, 0);
    EXPECT_FALSE(got.error.empty());
    EXPECT_EQ(Http::activeRequests(), 0u);
}

TEST_F(HttpTest, TheTimeOutEndsASlowRequest) {
    int completions = 0;
    HttpResponse got;
    auto req = HttpRequest::Get(standIn.Url("/slow"));
    // Far below the five seconds or so that /slow can hold its reply, so the time limit is reached
    // first.
    req.timeoutSeconds = 0.2;
    Http::Send(*caller, req, [&](const HttpResponse& r) {
        ++completions;
        got = r;
    });
    ASSERT_TRUE(Await(completions, 1));
    EXPECT_EQ(got.status, 0);
    EXPECT_NE(got.error.find("timed out"), std::string::npos) << got.error;
}

TEST_F(HttpTest, DestroyingTheOwnerAbortsWithoutCompletion) {
    auto* owner = GameObject::Create("owner")->AddComponent<Caller>();
    int completions = 0;
    auto op = Http::Send(*owner, HttpRequest::Get(standIn.Url("/slow")),
                         [&](const HttpResponse&) { ++completions; });
    // Lets the request get under way, so that the destruction hits one that is active.
    stepper.StepFrames(2);
    EXPECT_EQ(Http::activeRequests(), 1u);
    Object::Destroy(&owner->gameObject());
    stepper.StepFrames(2);
    EXPECT_EQ(Http::activeRequests(), 0u);
    standIn.release = true;
    // The condition is never true, so frames run for the full 0.3 seconds and a late reply has
    // time to arrive.
    stepper.StepUntilWithin([] { return false; }, 0.3);
    EXPECT_EQ(completions, 0);
    // An aborted operation does not count as done, so done cannot be used to wait for one whose
    // owner may be destroyed.
    EXPECT_FALSE(op.isDone());
}

// The URL is taken by value so that it lives in the coroutine's frame across the wait. The two
// references must outlive the task; here they are locals of the test that waits for it.
engine::Task Download(std::string url, HttpResponse& out, bool& done) {
    auto op = Http::Send(*engine::Object::FindObjectOfType<Caller>(), HttpRequest::GetTexture(url));
    co_await op;
    out = op.response();
    // Set last, so whoever sees the flag finds the response already copied.
    done = true;
}

TEST_F(HttpTest, ATaskAwaitsADecodedTexture) {
    HttpResponse got;
    bool done = false;
    caller->StartTask(Download(standIn.Url("/picture"), got, done));
    ASSERT_TRUE(stepper.StepUntilWithin([&] { return done; }, 10));
    EXPECT_EQ(got.status, 200);
    ASSERT_NE(got.texture, nullptr);
    EXPECT_EQ(got.texture->width(), 1);
    // One pixel takes four elements, so the image has been decoded and is no longer PNG data.
    EXPECT_EQ(got.texture->pixels().size(), 4u);
}

}  // namespace
