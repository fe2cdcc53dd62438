#include "platform/http.h"
#include "platform/links.h"
#include "support/loopback_server.h"

#include <gtest/gtest.h>

namespace ys {
namespace {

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
