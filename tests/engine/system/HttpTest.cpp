/*
 * Sends requests to a server on the same machine and checks how redirects, error statuses,
 * time-outs and refused input show up in the finished request. `Get` and `Finished` wait for the
 * end, while a test that needs a request in flight calls `Send` itself. The stalled route holds
 * its answer until the fixture is torn down or 10 s have passed.
 */
#include "engine/system/Http.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "support/LoopbackServer.h"

namespace talvoran {
namespace {

using namespace std::chrono_literals;

class Http : public testing::Test {
protected:
    void SetUp() override {
        // Answers 304 without a body when the client already holds the tag, as a caching server
        // would.
        server.Get("/list", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("ETag", "\"v1\"");
            response.status = request.get_header_value("If-None-Match") == "\"v1\"" ? 304 : 200;
            if (response.status == 200) response.set_content("a,b", "text/plain");
        });
        server.Get("/go", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Detour", "yes");
            response.set_redirect(request.get_param_value("to"));
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response&) { released.wait_for(10s); });
        server.Start();
    }

    // Lets stalled handlers return now instead of after their 10 s.
    void TearDown() override { release.set_value(); }

    // Polls with no limit of its own, so it relies on the request to finish or time out.
    static HttpRequest Finished(HttpRequest request) {
        request.Send();
        while (!request.IsDone()) std::this_thread::sleep_for(1ms);
        return request;
    }

    HttpRequest Get(const std::string& path) { return Finished(HttpRequest(server.Url(path))); }

    // The order matters: `released` is made from `release`, and the server, declared last, is
    // destroyed first, while the future its handler waits on still exists.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    LoopbackServer server;
};

TEST_F(Http, FollowsARedirectAndRevalidatesByCacheTag) {
    const HttpRequest first = Get("/go?to=/list");
    EXPECT_EQ(first.Error(), "");
    EXPECT_EQ(first.Body(), "a,b");
    // Headers of the redirect itself must not mix with those of the final answer. Below, the tag
    // is found as "etag" although it was sent as "ETag".
    EXPECT_FALSE(first.ResponseHeader("X-Detour"));

    HttpRequest again(server.Url("/list"));
    again.SetHeader("If-None-Match", first.ResponseHeader("etag").value());
    again = Finished(std::move(again));
    // A 304 has no body to offer but does not count as an error.
    EXPECT_EQ(again.ResponseCode(), 304);
    EXPECT_EQ(again.Error(), "");
}

TEST_F(Http, TellsErrorStatusesFromNetworkErrors) {
    const HttpRequest missing = Get("/missing");
    EXPECT_EQ(missing.ResponseCode(), 404);
    EXPECT_NE(missing.Error(), "");
    EXPECT_FALSE(missing.IsNetworkError());

    // With nobody listening there is no status at all, hence the code 0, unlike the 404 above.
    server.stop();
    const HttpRequest refused = Get("/list");
    EXPECT_EQ(refused.ResponseCode(), 0);
    EXPECT_TRUE(refused.IsNetworkError());
}

TEST_F(Http, ASilentServerBlocksNothingAndTimesOut) {
    // Its time-out is far beyond any pause of a busy machine between sending and asking, so only a send that waited
    // for the answer could have finished it.
    HttpRequest waiting(server.Url("/stall"), HttpRequest::Method::Head);
    waiting.SetTimeout(600);
    waiting.Send();
    EXPECT_FALSE(waiting.IsDone());

    HttpRequest request(server.Url("/stall"), HttpRequest::Method::Head);
    request.SetTimeout(0.5f);
    EXPECT_TRUE(Finished(std::move(request)).IsNetworkError());
}

TEST_F(Http, RefusesOtherProtocolsAndSmuggledHeaders) {
    // The protocol is checked on the address given and again on the target of a redirect.
    for (const HttpRequest& request :
         {Finished(HttpRequest("file:///proc/version")), Get("/go?to=file:///proc/version")}) {
        EXPECT_TRUE(request.IsNetworkError());
        EXPECT_EQ(request.Body(), "");
    }
    HttpRequest smuggler(server.Url("/list"));
    // The line break would turn one value into two headers, so the request must end without a
    // response.
    smuggler.SetHeader("If-None-Match", "x\r\nCookie: y");
    EXPECT_EQ(Finished(std::move(smuggler)).ResponseCode(), 0);
}

TEST(HttpDate, ReadsOnlyDates) {
    EXPECT_EQ(ParseHttpDate("Thu, 01 Jan 1970 00:01:00 GMT"), std::chrono::sys_seconds(60s));
    EXPECT_FALSE(ParseHttpDate("0"));
}

}  // namespace
}  // namespace talvoran
