#include "platform/http.h"

#include <algorithm>
#include <curl/curl.h>

namespace ys {
namespace {

constexpr std::size_t maxBodySize = 8 << 20;

int inFlight = 0;

/// Made on first use and never freed: requests may outlive every other static.
CURLM* multi() {
    static CURLM* const handle = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    return handle;
}

std::size_t receive(char* data, std::size_t, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size > maxBodySize) {
        return 0;
    }
    body.append(data, size);
    return size;
}

} // namespace

struct HttpRequest::Transfer {
    CURLM* owner = multi();
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpResponse response;
    bool running = false;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        stop();
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void start(const std::string& url, const HttpOptions& options) {
        for (const auto& [name, value] : options.headers) {
            const std::string line = name + ": " + value;
            if (line.find_first_of("\r\n") != line.npos) {
                response.error = "a header holds a line break";
                return;
            }
            headers = curl_slist_append(headers, line.c_str());
        }
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(options.timeout * 1000)));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        if (const CURLMcode code = curl_multi_add_handle(owner, easy); code != CURLM_OK) {
            response.error = curl_multi_strerror(code);
            return;
        }
        running = true;
        ++inFlight;
    }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            response = {0, "", curl_easy_strerror(result)};
        } else if (status >= 400) {
            response.error = "HTTP " + std::to_string(status);
        }
        stop();
    }

    void stop() {
        if (std::exchange(running, false)) {
            curl_multi_remove_handle(owner, easy);
            --inFlight;
        }
    }
};

HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::get(const std::string& url, const HttpOptions& options) {
    auto transfer = std::make_unique<Transfer>();
    transfer->start(url, options);
    return HttpRequest(std::move(transfer));
}

HttpRequest HttpRequest::postForm(const std::string& url, const HttpFields& fields, const HttpOptions& options) {
    std::string form;
    for (const auto& [name, value] : fields) {
        form += (form.empty() ? "" : "&") + Http::escape(name) + '=' + Http::escape(value);
    }
    auto transfer = std::make_unique<Transfer>();
    curl_easy_setopt(transfer->easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
    transfer->start(url, options);
    return HttpRequest(std::move(transfer));
}

HttpRequest HttpRequest::postJson(const std::string& url, const std::string& json, HttpOptions options) {
    options.headers.emplace_back("Content-Type", "application/json");
    auto transfer = std::make_unique<Transfer>();
    curl_easy_setopt(transfer->easy, CURLOPT_COPYPOSTFIELDS, json.c_str());
    transfer->start(url, options);
    return HttpRequest(std::move(transfer));
}

bool HttpRequest::done() const {
    return !_transfer->running;
}
const HttpResponse& HttpRequest::response() const {
    return _transfer->response;
}

const HttpResponse& HttpRequest::wait() {
    while (!done()) {
        Http::poll(50);
    }
    return response();
}

void Http::poll(int waitMilliseconds) {
    if (inFlight == 0) {
        return;
    }
    if (waitMilliseconds > 0) {
        curl_multi_poll(multi(), nullptr, 0, waitMilliseconds, nullptr);
    }
    int count = 0;
    curl_multi_perform(multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi(), &count)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        reinterpret_cast<HttpRequest::Transfer*>(transfer)->finish(message->data.result);
    }
}

int Http::pending() {
    return inFlight;
}

std::string Http::escape(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

std::string Http::masked(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t host = scheme == url.npos ? 0 : scheme + 3;
    const std::string_view authority = url.substr(host, url.find_first_of("/?#", host) - host);
    const std::size_t at = authority.rfind('@');
    if (at == authority.npos) {
        return std::string(url);
    }
    return std::string(url.substr(0, host)) + "***" + std::string(url.substr(host + at));
}

} // namespace ys
