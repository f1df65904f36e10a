/*
 * Checks WebRequest over real sockets, mostly against a LoopbackServer that the test starts
 * itself. A test builds a GET or a raw TCP read, waits for it to end, and compares the error text
 * and the body; an empty error means success. The server is declared before the requests that use
 * it, so it outlives them, and its destructor joins its thread.
 */
#include "platform/web_request.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/device.h"
#include "support/loopback_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class WebRequestTest : public testing::Test {
protected:
    // Takes the request over by value, blocks until it ends and hands it back, so that a test can
    // read Error or Body within one expression.
    static WebRequest Finished(WebRequest request) {
        request.Wait();
        return request;
    }

    // Built before each test's body and destroyed after it, so it outlives the requests made
    // there. The last test relies on these default options to keep requests on loopback.
    Device device{{}, ""};
};

TEST_F(WebRequestTest, GetsAPageWithAnEscapedQuery) {
    const auto server = LoopbackServer::Http([](const std::string& path) { return path; });
    const auto request = Finished(WebRequest::Get(server.Url() + "/t?q=" + EscapeForUrl("я & b")));
    EXPECT_EQ(request.Error(), "");
    // The server echoes the path it was asked for, so the body shows what went over the wire: я is
    // the two UTF-8 bytes D1 8F, a space is %20 and not a plus, and & is %26, which keeps it
    // inside q.
    EXPECT_EQ(request.Body(), "/t?q=%D1%8F%20%26%20b");
}

TEST_F(WebRequestTest, AnErrorStatusKeepsItsBody) {
    const auto server = LoopbackServer::Http([](const std::string&) { return "gone"; }, 404);
    const auto request = Finished(WebRequest::Get(server.Url()));
    EXPECT_EQ(request.Error(), "HTTP status 404");
    EXPECT_EQ(request.Body(), "gone");
}

TEST_F(WebRequestTest, ReadsTcpUntilTheServerCloses) {
    // A raw reply carries no length, so the server's close is the only mark of its end, and all
    // 20,000 bytes must have been gathered by then.
    const std::string reply(20'000, 't');
    const auto server = LoopbackServer::Tcp(reply);
    const auto request = Finished(WebRequest::ReadTcp("127.0.0.1", server.Port()));
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Body(), reply);
}

TEST_F(WebRequestTest, ATcpHostIsOnlyAHost) {
    const auto server = LoopbackServer::Tcp("somebody else's service");
    const std::string sneaky = fmt::format("127.0.0.1:{}/", server.Port());
    // The other pairs break one thing each: a trailing slash, an empty host, and ports below and
    // above the range 1 to 65535.
    for (const auto& [host, port] : std::vector<std::pair<std::string, int>>{{sneaky, 13},
                                                                             {"127.0.0.1/", server.Port()},
                                                                             {"", server.Port()},
                                                                             {"127.0.0.1", 0},
                                                                             {"127.0.0.1", 70000}}) {
        const auto request = Finished(WebRequest::ReadTcp(host, port));
        EXPECT_NE(request.Error(), "") << host << " " << port;
        EXPECT_EQ(request.Body(), "") << host << " " << port;
    }
    // Shows that the server was answering all along, so the failures above came from the
    // arguments.
    EXPECT_EQ(Finished(WebRequest::ReadTcp("localhost", server.Port())).Body(), "somebody else's service");
}

TEST_F(WebRequestTest, KeepsToItsLimits) {
    const auto silent = LoopbackServer::Silent();
    // The server accepts and reads but never replies, so only the time limit can end these
    // requests.
    EXPECT_EQ(Finished(WebRequest::Get(silent.Url(), {.time = 30ms})).Error(), "The request timed out");
    EXPECT_EQ(Finished(WebRequest::ReadTcp("127.0.0.1", silent.Port(), {.time = 30ms})).Error(),
              "The request timed out");

    const auto page = LoopbackServer::Http([](const std::string&) { return std::string(200, 'x'); });
    const auto stream = LoopbackServer::Tcp(std::string(200, 'x'));
    EXPECT_EQ(Finished(WebRequest::Get(page.Url(), {.bytes = 100})).Error(), "The reply is too large");
    EXPECT_EQ(Finished(WebRequest::ReadTcp("127.0.0.1", stream.Port(), {.bytes = 100})).Error(),
              "The reply is too large");
}

TEST_F(WebRequestTest, AnIsolatedDeviceReachesOnlyWebServersOnLoopback) {
    for (const char* url :
         {"https://example.org/", "http://127.0.0.1@example.org/", "http://localhost.example.org/", ""}) {
        auto request = WebRequest::Get(url);
        // There is no Wait here: the refusal must already be in place when Get returns.
        EXPECT_TRUE(request.IsDone()) << url;
        EXPECT_EQ(request.Error(), "The network is out of reach") << url;
    }
    EXPECT_NE(Finished(WebRequest::Get("file://localhost/etc/passwd")).Error(), "");
    EXPECT_NE(Finished(WebRequest::ReadTcp("127.0.0.1", 1)).Error(), "");
}

}  // namespace
}  // namespace platform
