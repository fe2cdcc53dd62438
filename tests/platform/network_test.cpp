#include "platform/http.h"
#include "platform/links.h"
#include "support/loopback_server.h"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>

namespace ys {
namespace {

using namespace std::chrono_literals;

/// The processor time of the calling thread so far: what a frame would spend, however loaded the machine.
std::chrono::nanoseconds threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

TEST(Http, PostsAFormWithItsHeaders) {
    LoopbackServer server;
    server.reply("/save", "thanks");
    const std::string large(20000, '+');
    auto request = HttpRequest::postForm(server.url() + "/save", {{"a&b", "1 = é"}, {"large", large}},
                                         {.headers = {{"Authorization", "Bearer x"}}});
    EXPECT_FALSE(request.done());
    EXPECT_TRUE(request.wait().ok());
    EXPECT_EQ(request.response().body, "thanks");

    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.fields.at("a&b"), "1 = é");
    EXPECT_EQ(seen.fields.at("large"), large);
    EXPECT_EQ(seen.headers.at("Authorization"), "Bearer x");
}

TEST(Http, EveryFailureEndsWithAnError) {
    LoopbackServer server;
    server.reply("/broken", "sorry", 500);
    server.reply("/fine", "");
    server.stall("/slow");
    const std::tuple<std::string, HttpOptions, int> cases[] = {
        {server.url() + "/broken", {}, 500},
        {server.url() + "/slow", {.timeout = 0.1f}, 0},
        {server.url() + "/fine", {.headers = {{"A", "b\r\nC: d"}}}, 0},
        {"file:///dev/null", {}, 0},
        {"", {}, 0},
    };
    for (const auto& [url, options, status] : cases) {
        auto request = HttpRequest::get(url, options);
        EXPECT_FALSE(request.wait().ok()) << url;
        EXPECT_EQ(request.response().status, status) << url;
    }
}

TEST(Http, HugeRepliesCostTheThreadThatPollsNothingAndFail) {
    LoopbackServer server;
    server.stream("/announced", std::string(32 << 20, 'x'), false);
    server.stream("/chunked", std::string(32 << 20, 'x'), true);
    std::vector<HttpRequest> requests;
    for (int round = 0; round < 4; ++round)
        for (const char* path : {"/announced", "/chunked"}) requests.push_back(HttpRequest::get(server.url() + path));
    std::chrono::nanoseconds longest{};
    for (int frame = 0; frame < 10000 && Http::pending() > 0; ++frame) {
        const auto began = threadTime();
        Http::poll();
        longest = std::max(longest, threadTime() - began);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_LT(longest, 2ms) << "receiving belongs to no frame";
    for (const auto& request : requests) {
        EXPECT_FALSE(request.response().ok()) << "a reply beyond the cap is no success";
        EXPECT_EQ(request.response().body, "");
    }
}

TEST(Http, AReplyUpToItsCapArrivesWholeAndOneByteMoreFails) {
    constexpr std::size_t cap = 1 << 20;
    const std::tuple<std::size_t, bool, bool> cases[] = {
        {cap, false, true},
        {cap, true, true},
        {cap + 1, false, false},
        {cap + 1, true, false},
    };
    for (const auto& [size, chunked, fits] : cases) {
        LoopbackServer server;
        server.stream("/reply", std::string(size, 'y'), chunked);
        auto request = HttpRequest::get(server.url() + "/reply", {.maxBodySize = cap});
        const HttpResponse& response = request.wait();
        EXPECT_EQ(response.ok(), fits) << size << (chunked ? " in chunks" : "");
        EXPECT_EQ(response.body.size(), fits ? size : 0) << size << (chunked ? " in chunks" : "");
    }
}

TEST(Http, DroppingARequestCancelsIt) {
    LoopbackServer server;
    server.stall("/slow");
    {
        const auto request = HttpRequest::get(server.url() + "/slow");
        Http::poll();
        EXPECT_EQ(Http::pending(), 1);
    }
    EXPECT_EQ(Http::pending(), 0);
}

TEST(Http, AMaskedAddressKeepsAllButTheCredentials) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://user:pa55@example.org:8080/user/saveData", "https://***@example.org:8080/user/saveData"},
        {"https://user@example.org/", "https://***@example.org/"},
        {"http://a:b@c@example.org?to=x@y", "http://***@example.org?to=x@y"},
        {"https://example.org/user/x@y", "https://example.org/user/x@y"},
        {"https://example.org", "https://example.org"},
        {"", ""},
    };
    for (const auto& [url, shown] : cases) EXPECT_EQ(Http::masked(url), shown) << url;
}

TEST(Links, OnlyWebAndMailLinksOpen) {
    EXPECT_TRUE(Links::open("mailto:help@example.org?subject=Hi"));
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://example.org/\nx"})
        EXPECT_FALSE(Links::open(url)) << url;
    EXPECT_EQ(Links::last(), "mailto:help@example.org?subject=Hi");
}

} // namespace
} // namespace ys
