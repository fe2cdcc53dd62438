/*
 * Runs HTTP exchanges through curl on one background thread while their owners stay on the main
 * thread. A request fills in an exchange and queues it; the network thread runs it and queues it
 * again as finished; `Http::poll` then moves the reply to the request that owns it. The queues are
 * guarded by one mutex, whereas the count of requests and the owner pointers have no lock and
 * belong to the main thread. A request is therefore done only after a poll, not when its reply
 * arrives.
 */
#include "platform/http.h"

#include "platform/per_process.h"

#include <algorithm>
#include <condition_variable>
#include <curl/curl.h>
#include <map>
#include <mutex>
#include <thread>

namespace ys {
namespace {

/// The longest that the network thread sleeps when nothing happens, in milliseconds. curl wakes it sooner for its own
/// time-outs, and a new or dropped request at once.
constexpr int idleWait = 1000;

// Raised when a request starts, and lowered when it is finished by a poll or dropped while
// running. A dropped request stops counting at once, even if the network thread still holds its
// exchange.
int inFlight = 0; // main thread

/// One exchange as the network thread runs it. Until it is handed back, only that thread touches it.
struct Exchange {
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpResponse response;
    std::size_t maxBodySize = 0;
    CURLcode result = CURLE_OK;
    /// The request that waits for it; main thread only. Null once that request is dropped.
    HttpRequest::Transfer* owner = nullptr;

    Exchange() = default;
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange() {
        // curl does not copy the header list, so the handle that points to it goes first.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // Runs on the network thread, after the result is stored and before the exchange is handed
    // back.
    void finish() {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            // A reply that broke off loses its status and partial body, so status 0 goes with
            // every curl error. A status of 400 or more keeps its body.
            response = {0, "", curl_easy_strerror(result)};
        } else if (status >= 400) {
            response.error = "HTTP " + std::to_string(status);
        }
    }
};

// curl passes 1 as the element size, so the third parameter alone is the number of bytes.
std::size_t receive(char* data, std::size_t, std::size_t size, void* target) {
    auto& exchange = *static_cast<Exchange*>(target);
    std::string& body = exchange.response.body;
    // This also stops a reply that did not announce its length, which the size option cannot
    // refuse beforehand.
    if (body.size() + size > exchange.maxBodySize) {
        return 0; // ends the exchange with an error at once
    }
    body.append(data, size);
    return size;
}

/// Receives every reply on a thread of its own, so that no frame waits while a host sends, however much it sends.
/// The main thread hands exchanges over and takes the finished ones back in `Http::poll`.
class Network {
public:
    // The global set-up must come before the multi handle is made. The thread is detached because
    // its loop has no end.
    Network() : _multi((curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init())), _thread([this] { run(); }) {
        _thread.detach();
    }

    /// Requests may outlive every other static.
    static Network& instance() { return perProcess<Network>(); }

    void add(std::shared_ptr<Exchange> exchange) {
        const std::lock_guard lock(_mutex);
        _arriving.push_back(std::move(exchange));
        curl_multi_wakeup(_multi);
    }

    // The shared pointer keeps the curl handle alive until the network thread has taken it out of
    // the multi handle.
    void drop(std::shared_ptr<Exchange> exchange) {
        const std::lock_guard lock(_mutex);
        _leaving.push_back(std::move(exchange));
        curl_multi_wakeup(_multi);
    }

    /// Waits at most `milliseconds` for one to finish when none has.
    std::vector<std::shared_ptr<Exchange>> takeFinished(int milliseconds) {
        std::unique_lock lock(_mutex);
        if (milliseconds > 0)
            _finishedOne.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return !_finished.empty(); });
        return std::exchange(_finished, {});
    }

private:
    void run() {
        std::map<CURL*, std::shared_ptr<Exchange>> running;
        for (;;) {
            std::vector<std::shared_ptr<Exchange>> arriving, leaving;
            {
                // The lists are swapped out so that the lock is not held while curl works, and the
                // main thread hardly waits for it.
                const std::lock_guard lock(_mutex);
                arriving.swap(_arriving);
                leaving.swap(_leaving);
            }
            // Arrivals go before departures: a request started and dropped between two rounds is
            // in both lists, and in the other order it would be left running without an owner.
            for (auto& exchange : arriving) {
                if (const CURLMcode code = curl_multi_add_handle(_multi, exchange->easy); code != CURLM_OK) {
                    exchange->response.error = curl_multi_strerror(code);
                    hand(std::move(exchange));
                } else {
                    running[exchange->easy] = std::move(exchange);
                }
            }
            for (const auto& exchange : leaving) {
                // Nothing is erased if the exchange has already finished, since its handle was
                // removed then.
                if (running.erase(exchange->easy) > 0) curl_multi_remove_handle(_multi, exchange->easy);
            }
            int count = 0;
            curl_multi_perform(_multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
                const auto found = running.find(message->easy_handle);
                if (message->msg != CURLMSG_DONE || found == running.end()) continue;
                std::shared_ptr<Exchange> exchange = std::move(found->second);
                running.erase(found);
                // The message is not valid after its handle is removed, so the result is copied
                // first.
                exchange->result = message->data.result;
                curl_multi_remove_handle(_multi, exchange->easy);
                exchange->finish();
                hand(std::move(exchange));
            }
            // A wake-up sent before this call makes it return at once, so an exchange queued since
            // the swap does not wait out the second.
            curl_multi_poll(_multi, nullptr, 0, idleWait, nullptr);
        }
    }

    void hand(std::shared_ptr<Exchange> exchange) {
        {
            const std::lock_guard lock(_mutex);
            _finished.push_back(std::move(exchange));
        }
        _finishedOne.notify_all();
    }

    CURLM* const _multi;
    std::mutex _mutex;
    std::condition_variable _finishedOne;
    std::vector<std::shared_ptr<Exchange>> _arriving, _leaving, _finished;
    // Declared last, because the thread starts during construction and uses the members above.
    std::thread _thread;
};

} // namespace

struct HttpRequest::Transfer {
    std::shared_ptr<Exchange> exchange = std::make_shared<Exchange>();
    HttpResponse response;
    bool running = false;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        if (running) {
            // The exchange may already be among the finished ones; without an owner, the poll
            // passes over it instead of calling a destroyed request.
            exchange->owner = nullptr;
            --inFlight;
            Network::instance().drop(std::move(exchange));
        }
    }

    void start(const std::string& url, const HttpOptions& options) {
        CURL* const easy = exchange->easy;
        for (const auto& [name, value] : options.headers) {
            const std::string line = name + ": " + value;
            // A line break would start another header. The request never runs, so it is done at
            // once, with this error.
            if (line.find_first_of("\r\n") != line.npos) {
                response.error = "a header holds a line break";
                return;
            }
            exchange->headers = curl_slist_append(exchange->headers, line.c_str());
        }
        // A name without a value removes the header, so a large POST does not pause for the host's
        // consent to send its body.
        exchange->headers = curl_slist_append(exchange->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, exchange->headers);
        // curl takes 0 as no time-out, so 0.0004 seconds, which truncates to 0, becomes 1
        // millisecond.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(options.timeout * 1000)));
        // Keeps curl from using signals for its time-outs, which do not suit a process with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A body announced past the cap is refused before any of it is received.
        exchange->maxBodySize = options.maxBodySize;
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodySize));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, exchange.get());
        // All is set before the exchange is added, as the network thread may use it from then on.
        exchange->owner = this;
        running = true;
        ++inFlight;
        Network::instance().add(exchange);
    }

    void finish(Exchange& finished) {
        response = std::move(finished.response);
        running = false;
        --inFlight;
    }
};

// The special members are defined here, where Transfer is complete. Assigning over a running
// request destroys its transfer and so cancels it.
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
        // The fields a = "1 2" and b = "x&y" give "a=1%202&b=x%26y".
        form += (form.empty() ? "" : "&") + Http::escape(name) + '=' + Http::escape(value);
    }
    auto transfer = std::make_unique<Transfer>();
    // curl copies the text, so the local string may go before the exchange runs. Setting it also
    // makes the request a POST.
    curl_easy_setopt(transfer->exchange->easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
    transfer->start(url, options);
    return HttpRequest(std::move(transfer));
}

HttpRequest HttpRequest::postJson(const std::string& url, const std::string& json, HttpOptions options) {
    options.headers.emplace_back("Content-Type", "application/json");
    auto transfer = std::make_unique<Transfer>();
    curl_easy_setopt(transfer->exchange->easy, CURLOPT_COPYPOSTFIELDS, json.c_str());
    transfer->start(url, options);
    return HttpRequest(std::move(transfer));
}

bool HttpRequest::done() const {
    return !_transfer->running;
}
const HttpResponse& HttpRequest::response() const {
    return _transfer->response;
}

HttpResponse HttpRequest::takeResponse() {
    return std::exchange(_transfer->response, {});
}

const HttpResponse& HttpRequest::wait() {
    while (!done()) {
        // Replies to other requests are delivered here too, so they may become done during this
        // wait.
        Http::poll(50);
    }
    return response();
}

void Http::poll(int waitMilliseconds) {
    // Besides saving the lock, this keeps the network thread from being created before the first
    // request.
    if (inFlight == 0) {
        return;
    }
    for (const auto& exchange : Network::instance().takeFinished(waitMilliseconds)) {
        if (exchange->owner) {
            exchange->owner->finish(*exchange);
        }
    }
}

int Http::pending() {
    return inFlight;
}

std::string Http::escape(std::string_view text) {
    // curl takes a length of 0 as a request to measure the text itself, and a view need not end in
    // a null character.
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
