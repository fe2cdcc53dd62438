#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ys {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    HttpFields headers{};
    float timeout = 10; // real seconds for the whole exchange
    /// A longer reply ends the exchange with an error, at once: no more of it is received.
    std::size_t maxBodySize = 8 << 20;
};

struct HttpResponse {
    int status = 0; // 0 when no reply arrived
    std::string body;
    std::string error; // empty unless the exchange failed or the status is 400 or more

    bool ok() const { return error.empty(); }
};

/// One request in flight. It never blocks: `Http::poll` moves it on once a frame, and its owner looks at `done()`.
/// Dropping it cancels it. Only http and https are spoken, peers are verified and redirects are not followed.
class HttpRequest {
public:
    static HttpRequest get(const std::string& url, const HttpOptions& options = {});
    /// Sends the fields as application/x-www-form-urlencoded.
    static HttpRequest postForm(const std::string& url, const HttpFields& fields, const HttpOptions& options = {});
    static HttpRequest postJson(const std::string& url, const std::string& json, HttpOptions options = {});

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool done() const;
    /// Complete once `done()`.
    const HttpResponse& response() const;
    /// Hands the complete response over, so that a large body is not copied, and leaves an empty one.
    HttpResponse takeResponse();
    /// Blocks until the reply or the time-out.
    const HttpResponse& wait();

    struct Transfer;

private:
    explicit HttpRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> _transfer;
};

class Http {
public:
    /// Moves every request on, waiting at most `waitMilliseconds` for the network. Free when there is none.
    static void poll(int waitMilliseconds = 0);
    /// The number of requests in flight.
    static int pending();
    /// Percent-encodes all but letters, digits and "-._~".
    static std::string escape(std::string_view text);
    /// The address as a log may show it: a user name and password before the host become "***".
    static std::string masked(std::string_view url);
};

} // namespace ys
